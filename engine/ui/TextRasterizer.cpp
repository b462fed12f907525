/*
 * Measures by rasterising the whole text and freeing the surface; on failure width and height stay
 * untouched.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>

namespace engine {

bool TextRasterizer::Measure(const std::string& utf8, const TextStyle& style, int& width, int& height) {
    SDL_Surface* s = Rasterize(utf8, style);
    if (!s) return false;
    width = s->w;
    height = s->h;
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
