#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AssetLocator.h"
#include "engine/render/ImageInfo.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [key, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
}

int TextureCache::BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight) {
    if (nativeWidth <= 0 || nativeHeight <= 0) return kStep;
    // Enough resolution for both directions; the art keeps its aspect.
    float scale = std::max(std::abs(pixelWidth) / nativeWidth, std::abs(pixelHeight) / nativeHeight);
    float side = std::max(nativeWidth, nativeHeight) * scale;
    int bucket = static_cast<int>(std::ceil(side / kStep)) * kStep;
    return std::clamp(bucket, kStep, kMaxSide);
}

SDL_Texture* TextureCache::Get(const std::string& path, int pixelWidth, int pixelHeight) {
    if (path.empty()) return nullptr;
    std::string key = path;
    int side = 0;
    if (ImageInfo::IsSvg(path)) {
        Vec2 native = ImageInfo::NativeSize(path);
        side = BucketSide(native.x, native.y, pixelWidth, pixelHeight);
        key += "@" + std::to_string(side);
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = Load(path, side);
    textures_[key] = t;
    return t;
}

SDL_Texture* TextureCache::Load(const std::string& path, int side) {
    std::string full = AssetPath(path);
    SDL_Surface* surface = nullptr;
    if (side > 0) {
        Vec2 native = ImageInfo::NativeSize(path);
        float longer = std::max(native.x, native.y);
        if (longer > 0)
            if (SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb")) {
                int w = std::max(1, static_cast<int>(std::lround(native.x * side / longer)));
                int h = std::max(1, static_cast<int>(std::lround(native.y * side / longer)));
                surface = IMG_LoadSizedSVG_RW(rw, w, h);
                SDL_RWclose(rw);
            }
    } else {
        surface = IMG_Load(full.c_str());
    }
    if (!surface) {
        Log::Error("cannot load image \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace engine
