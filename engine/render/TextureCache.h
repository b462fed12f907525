#pragma once

// Textures of one SDL renderer, loaded on first use and found by the picture's number and size, so
// a draw does no string work. SVG art is rasterised at the exact pixel size asked for (art drawn at
// another aspect than its own is stretched once, when it is made), or, when no size is asked for,
// at the drawn size rounded up to a 16-pixel step of its longer side; PNG files are loaded once at
// their own size. A missing file is reported once and draws nothing. Textures unused for a long
// while are let go once there are many.
//
// With background loading on, pictures can be asked for ahead of their first draw (Prefetch): a
// loading thread rasterises them and the texture is made at the start of a later frame, so a
// picture coming into view or changing size does not stall the frame that first shows it. A size
// asked for by a draw before it is made is then made there too, with the picture's last texture of
// another size standing in; only a picture never made before is rasterised on the drawing frame.
// Textures whose every pixel is opaque are marked (IsOpaque): they may be drawn without blending.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/ImageRef.h"
#include "engine/render/PixelRuns.h"

struct SDL_Renderer;
struct SDL_Surface;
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
    // The texture Get would give for an SVG at that raster size (a PNG at any), if it is already
    // made; never loads.
    SDL_Texture* Find(const ImageRef& image, int rasterWidth, int rasterHeight);
    // With background loading on, starts making the texture Get would give an SVG at the raster
    // size; otherwise (or for other files) does nothing.
    void Prefetch(const ImageRef& image, int rasterWidth, int rasterHeight) {
        Prefetch(image, rasterWidth, rasterHeight, rasterWidth, rasterHeight);
    }
    // The same with Get's choice of size for a draw given no raster size.
    void Prefetch(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth, int drawnHeight);
    void SetBackgroundLoading(bool on);
    // Pictures are made in this pixel format (an SDL_PixelFormatEnum; 0 keeps the loader's own): the
    // target's channel order with alpha, which SDL's software renderer blends fastest. Set before
    // the first picture is asked for.
    void SetPictureFormat(std::uint32_t format) { pictureFormat_ = format; }
    // With a picture format set, textures are made readable (streaming) with their pixel runs, for
    // a software renderer to copy by hand; nullptr for a texture made otherwise.
    // A texture of the caller's surface, which is left as it is; readable with its runs when the
    // surface is in the picture format. Freed with Free.
    SDL_Texture* FromSurface(SDL_Surface* surface);
    void Free(SDL_Texture* texture);
    const PixelRuns* RunsOf(SDL_Texture* texture) const {
        auto it = runs_.find(texture);
        return it == runs_.end() ? nullptr : &it->second;
    }
    bool backgroundLoading() const { return background_; }
    // Waits for the loading thread to finish what it was given, and makes the textures.
    void FinishLoading();

    // Notes on a texture whether every pixel is fully opaque, and the filter it was made with.
    static void Mark(SDL_Texture* texture, bool opaque);
    // Whether the texture was marked opaque.
    static bool IsOpaque(SDL_Texture* texture);
    // Whether the texture was marked, and if so the filter it was made with.
    static bool OwnScaleMode(SDL_Texture* texture, int& mode);

    // The longer side an SVG drawn at that size is rasterised at when no raster size is given.
    static int BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight);
    size_t size() const { return textures_.size(); }
    // Marks the start of a frame: textures the loading thread finished are made, and idle ones let go.
    void NextFrame();
    void Clear();

  private:
    // The surface in the picture format (the same one when it already is, or cannot be converted).
    SDL_Surface* InPictureFormat(SDL_Surface* surface) const;
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;  // 0: not made yet
        bool pending = false;
    };
    struct Job {
        std::uint64_t key = 0;
        ImageRef image;
        std::string path;
        int width = 0, height = 0;
    };
    struct Done {
        std::uint64_t key = 0;
        ImageRef image;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    // The raster size Get uses for an image; 0 x 0 for PNG files.
    static void RasterSize(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth, int drawnHeight,
                           int& w, int& h);
    // The picture's pixels; safe on any thread.
    static SDL_Surface* LoadSurface(const ImageRef& image, const std::string& path, int width, int height,
                                    std::string& error);
    SDL_Texture* Load(const ImageRef& image, int width, int height);
    SDL_Texture* MakeTexture(const ImageRef& image, SDL_Surface* surface, const std::string& error);
    // A streaming texture of a surface in the picture format, with its runs; nullptr otherwise.
    SDL_Texture* MakeReadable(SDL_Surface* surface, bool& opaque);
    // The image's texture made last at any size, if it is still there.
    SDL_Texture* StandIn(std::uint32_t id);
    void Queue(std::uint64_t key, const ImageRef& image, int w, int h);
    void TakeFinished();
    void StopLoader();
    void LoaderLoop();

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> textures_;
    // By image: the key of the texture made last.
    std::unordered_map<std::uint32_t, std::uint64_t> lastMade_;
    long frame_ = 0;

    bool background_ = false;
    std::thread loader_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stop_ = false;
    std::uint32_t pictureFormat_ = 0;
    std::unordered_map<SDL_Texture*, PixelRuns> runs_;
};

}  // namespace engine
