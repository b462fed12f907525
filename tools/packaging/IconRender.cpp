// Rasterises the app's SVG icon at one size into a PNG, with the same SVG loader the game draws with,
// for the desktop's icon theme folders. usage: icon_render in.svg SIZE out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s in.svg SIZE out.png\n", argv[0]);
        return 2;
    }
    int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "icon_render: bad size %s\n", argv[2]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s || IMG_SavePNG(s, argv[3]) != 0) {
        std::fprintf(stderr, "icon_render: %s: %s\n", argv[1], IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return 1;
    }
    SDL_FreeSurface(s);
    return 0;
}
