#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AssetLocator.h"

namespace engine {
namespace {
std::uint64_t Key(std::uint32_t id, int w, int h) {
    return (std::uint64_t{id} << 32) | (std::uint64_t(std::uint16_t(w)) << 16) | std::uint16_t(h);
}

SDL_Surface* LoadSvg(const std::string& full, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
}

void TextureCache::NextFrame() {
    ++frame_;
    if (textures_.size() <= kSoftLimit || frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

int TextureCache::BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight) {
    if (nativeWidth <= 0 || nativeHeight <= 0) return kStep;
    // Enough resolution for both directions; the art keeps its aspect.
    float scale = std::max(std::abs(pixelWidth) / nativeWidth, std::abs(pixelHeight) / nativeHeight);
    float side = std::max(nativeWidth, nativeHeight) * scale;
    int bucket = static_cast<int>(std::ceil(side / kStep)) * kStep;
    return std::clamp(bucket, kStep, kMaxSide);
}

SDL_Texture* TextureCache::Get(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth,
                               int drawnHeight) {
    if (image.empty()) return nullptr;
    int w = 0, h = 0;
    if (image.IsSvg()) {
        if (rasterWidth > 0 && rasterHeight > 0) {
            w = std::min(rasterWidth, kMaxSide);
            h = std::min(rasterHeight, kMaxSide);
        } else {
            Vec2 native = image.NativeSize();
            float longer = std::max(native.x, native.y);
            if (longer <= 0) {
                w = h = 1;
            } else {
                int side = BucketSide(native.x, native.y, drawnWidth, drawnHeight);
                w = std::max(1, static_cast<int>(std::lround(native.x * side / longer)));
                h = std::max(1, static_cast<int>(std::lround(native.y * side / longer)));
            }
        }
    }
    Entry& e = textures_[Key(image.id(), w, h)];
    if (!e.lastFrame) e.texture = Load(image, w, h);
    e.lastFrame = frame_ + 1;
    return e.texture;
}

SDL_Texture* TextureCache::Load(const ImageRef& image, int w, int h) {
    std::string full = AssetPath(image.str());
    SDL_Surface* surface = nullptr;
    if (w > 0 && h > 0) {
        Vec2 native = image.NativeSize();
        if (native.x > 0 && native.y > 0) {
            // Rasterised to cover the asked size with the art's own aspect, then stretched to it
            // exactly if the aspect differs, as drawing it stretched would.
            float scale = std::max(w / native.x, h / native.y);
            int cw = std::max(w, static_cast<int>(std::ceil(native.x * scale - 0.01f)));
            int ch = std::max(h, static_cast<int>(std::ceil(native.y * scale - 0.01f)));
            surface = LoadSvg(full, cw, ch);
            if (surface && (surface->w != w || surface->h != h)) {
                SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
                if (exact && SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) == 0) {
                    SDL_FreeSurface(surface);
                    surface = exact;
                } else if (exact) {
                    SDL_FreeSurface(exact);
                }
            }
        }
    } else {
        surface = IMG_Load(full.c_str());
    }
    if (!surface) {
        Log::Error("cannot load image \"" + image.str() + "\": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace engine
