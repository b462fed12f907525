/*
 * Loads a picture through SDL_image, converts it to RGBA and copies the pixels into a buffer the
 * PngImage owns, so no SDL surface outlives the call.
 */
#include "tests/support/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::test {

PngImage PngImage::Load(const std::string& path) {
    PngImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width_ = rgba->w;
    image.height_ = rgba->h;
    image.rgba_.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because pitch may exceed w * 4, while At expects rows without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba_.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::test
