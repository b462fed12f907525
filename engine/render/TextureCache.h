#pragma once

// Textures of one SDL renderer, loaded on first use and found by the picture's number and size, so
// a draw does no string work. SVG art is rasterised at the exact pixel size asked for (art drawn at
// another aspect than its own is stretched once, when it is made), or, when no size is asked for,
// at the drawn size rounded up to a 16-pixel step of its longer side; PNG files are loaded once at
// their own size. A missing file is reported once and draws nothing. Textures unused for a long
// while are let go once there are many.

#include <cstdint>
#include <unordered_map>

#include "engine/render/ImageRef.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
  public:
    static constexpr int kStep = 16;
    static constexpr int kMaxSide = 4096;
    // Past this many textures, those unused for kIdleFrames frames are freed.
    static constexpr size_t kSoftLimit = 512;
    static constexpr long kIdleFrames = 600;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // A texture of the image rasterised at rasterWidth x rasterHeight pixels (SVG), or good for
    // drawing it at drawnWidth x drawnHeight when no raster size is given; nullptr if it cannot load.
    SDL_Texture* Get(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth, int drawnHeight);
    SDL_Texture* Get(const ImageRef& image, int drawnWidth, int drawnHeight) {
        return Get(image, 0, 0, drawnWidth, drawnHeight);
    }
    // The longer side an SVG drawn at that size is rasterised at when no raster size is given.
    static int BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight);
    size_t size() const { return textures_.size(); }
    // Marks the start of a frame, for letting idle textures go.
    void NextFrame();
    void Clear();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;
    };
    SDL_Texture* Load(const ImageRef& image, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> textures_;
    long frame_ = 0;
};

}  // namespace engine
