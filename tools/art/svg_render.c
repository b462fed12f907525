/* Renders SVG files through SDL2_image (the loader the game uses, nanosvg inside)
   and writes each as PNG, so the check sees what the game will draw.
   usage: svg_render OUT_DIR file.svg... ; prints one line per failure. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc < 3) { fprintf(stderr, "usage: %s OUT_DIR files...\n", argv[0]); return 2; }
    if (SDL_Init(0) != 0) { fprintf(stderr, "SDL_Init: %s\n", SDL_GetError()); return 2; }
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *s = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!s) { printf("FAIL %s: %s\n", argv[i], IMG_GetError()); ++failed; continue; }
        char out[4096];
        const char *name = argv[i];
        /* flatten the path into one file name */
        char flat[2048]; size_t k = 0;
        for (const char *p = name; *p && k + 1 < sizeof flat; ++p) flat[k++] = (*p == '/') ? '_' : *p;
        flat[k] = 0;
        snprintf(out, sizeof out, "%s/%s.png", argv[1], flat);
        if (IMG_SavePNG(s, out) != 0) { printf("FAIL %s: save %s\n", argv[i], IMG_GetError()); ++failed; }
        SDL_FreeSurface(s);
    }
    SDL_Quit();
    return failed ? 1 : 0;
}
