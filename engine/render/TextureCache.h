#pragma once

// Textures of one SDL renderer, loaded on first use. SVG art is rasterised at the size it is drawn,
// rounded up to a 16-pixel step of its longer side so a tween of the size does not fill the cache;
// PNG files are loaded once at their own size. A missing file is reported once and draws nothing.

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
  public:
    static constexpr int kStep = 16;
    static constexpr int kMaxSide = 4096;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // A texture good for drawing `path` at pixelWidth x pixelHeight; nullptr if it cannot load.
    SDL_Texture* Get(const std::string& path, int pixelWidth, int pixelHeight);
    // The longer side an SVG drawn at that size is rasterised at.
    static int BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight);
    size_t size() const { return textures_.size(); }
    void Clear();

  private:
    SDL_Texture* Load(const std::string& path, int side);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
