#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer, true, false), surface_(surface) {
    present_ = false;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::FillRect(const SDL_FRect& area, SDL_Color c) {
    // Whole pixels as SDL's software renderer takes them: truncated, at least one.
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                  std::max(static_cast<int>(area.h), 1)};
    SDL_Rect clipped;
    if (!sdl() || !SDL_IntersectRect(&rect, &surface_->clip_rect, &clipped)) return;
    // What was drawn before lies under the rectangle.
    SDL_RenderFlush(sdl());
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    // Straight alpha over the surface: colour premultiplied, then d = d * (255 - a) / 255 + c, all
    // in whole numbers, channel by channel (the byte order of RGBA32 leaves the channels in place).
    // Two pixels at a time in 16-bit lanes; t / 255 is (t + 1 + (t >> 8)) >> 8 for every t up to
    // 255 * 255.
    using Lanes = std::uint16_t __attribute__((vector_size(16)));
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    const std::uint16_t a = c.a, inva = 255 - a;
    const std::uint16_t r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255;
    const Lanes add = {r, g, b, a, r, g, b, a};
    auto blend = [&](Uint8* p) {
        Bytes in;
        std::memcpy(&in, p, sizeof in);
        Lanes t = __builtin_convertvector(in, Lanes) * inva;
        Lanes out = ((t + 1 + (t >> 8)) >> 8) + add;
        Bytes bytes = __builtin_convertvector(out, Bytes);
        std::memcpy(p, &bytes, sizeof bytes);
    };
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        Uint8* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + clipped.x * 4;
        int x = 0;
        for (; x + 2 <= clipped.w; x += 2, p += 8) blend(p);
        // An odd last pixel goes through the same lanes with its neighbour's left as it was.
        if (x < clipped.w) {
            Uint8 pair[8];
            std::memcpy(pair, p, 4);
            std::memset(pair + 4, 0, 4);
            blend(pair);
            std::memcpy(p, pair, 4);
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

std::uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface_->format, &r, &g, &b, &a);
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("cannot write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
