/*
 * Turns image references into SDL textures, keeping one for each picture and raster size, and
 * rasterises SVG art near the size it is drawn at. A draw goes through Get, which finds the entry,
 * loads the picture on the spot, or queues it and hands back another size meanwhile. The loading
 * thread makes surfaces and leaves them in done_; textures are made from them on the calling
 * thread, in TakeFinished, so NextFrame has to run for queued pictures to appear. mutex_ guards
 * the state shared with that thread: jobs_, done_, busy_ and stop_. An entry whose lastFrame is 0
 * has not been made yet.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AssetLocator.h"
#include "engine/render/PixelRuns.h"

namespace engine {
namespace {
// What a marked texture's user data points at: [opaque * 2 + linear filter].
char gMarks[4];

// Packs the picture's id and raster size into one number: id 3 at 256 by 128 gives 0x301000080.
// Each side keeps 16 bits, so sizes must stay below 65536 or two of them could share a key.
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

// A format without an alpha mask has no transparency at all. Alpha in any layout but 4 bytes a
// pixel is not examined and counts as not opaque, which costs blending but never drops it wrongly.
bool AllOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel != 4) return false;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which may be more than the width times 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}
}  // namespace

// The thread is joined first, so nothing can add to done_ while Clear frees what is left there.
TextureCache::~TextureCache() {
    StopLoader();
    Clear();
}

void TextureCache::Clear() {
    {
        std::unique_lock lock(mutex_);
        jobs_.clear();
        // A job already taken cannot be cancelled, so its result is awaited. With no jobs queued
        // and none in hand the loader leaves done_ alone, and it can be emptied below without the
        // lock.
        idle_.wait(lock, [this] { return !busy_; });
    }
    for (Done& d : done_) SDL_FreeSurface(d.surface);
    done_.clear();
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
    runs_.clear();
    lastMade_.clear();
}

void TextureCache::SetBackgroundLoading(bool on) {
#ifdef __EMSCRIPTEN__
    // A page has one thread: pictures load in the frame that first draws them.
    on = false;
#endif
    if (on == background_) return;
    // Entries still pending get their textures now, since NextFrame stops collecting finished
    // pictures once background_ is off.
    if (!on) FinishLoading();
    background_ = on;
    // Switching off leaves the thread asleep on wake_, so switching on again finds it joinable and
    // reuses it.
    if (on && !loader_.joinable()) {
        stop_ = false;
        loader_ = std::thread([this] { LoaderLoop(); });
    }
}

// Queued jobs are dropped, but one in progress runs to its end and still lands in done_.
void TextureCache::StopLoader() {
    if (!loader_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    loader_.join();
}

void TextureCache::LoaderLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so a waiter never sees an empty queue and an idle
        // loader while a picture is in hand. The slow load then runs unlocked, and draws can go on
        // queueing.
        busy_ = true;
        lock.unlock();
        Done done{job.key, job.image, nullptr, {}};
        done.surface = InPictureFormat(LoadSurface(job.image, job.path, job.width, job.height, done.error));
        lock.lock();
        done_.push_back(std::move(done));
        busy_ = false;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void TextureCache::FinishLoading() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    TakeFinished();
}

void TextureCache::TakeFinished() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        if (done_.empty()) return;
        // Swapped out under the lock so that textures are made without holding the loader up.
        done.swap(done_);
    }
    for (Done& d : done) {
        auto it = textures_.find(d.key);
        // Made meanwhile by a draw that could not wait, or let go: the work is not needed.
        if (it == textures_.end() || !it->second.pending) {
            SDL_FreeSurface(d.surface);
            continue;
        }
        it->second.pending = false;
        it->second.texture = MakeTexture(d.image, d.surface, d.error);
        // The frame is stored plus one because 0 means not made. It is set after a failed load
        // too, so a broken picture is remembered as null and not tried again on each draw.
        it->second.lastFrame = frame_ + 1;
        if (it->second.texture) lastMade_[d.image.id()] = d.key;
    }
}

void TextureCache::NextFrame() {
    ++frame_;
    if (background_) TakeFinished();
    if (textures_.size() <= kSoftLimit || frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A pending entry has lastFrame 0 and would look long idle; erasing it would make
        // TakeFinished throw its picture away.
        if (!it->second.pending && frame_ - it->second.lastFrame > kIdleFrames) {
            if (it->second.texture) {
                // Runs are keyed by the texture's address, which SDL may give to a later texture,
                // so they must go along with it.
                runs_.erase(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
            }
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Rounds the longer side up to a multiple of kStep, so a picture changing size gradually reuses a
// texture instead of being rasterised at every size. Art of 100 by 50 drawn at 200 by 200 needs a
// scale of 4, the larger of 2 and 4, so its side is 400 before rounding.
int TextureCache::BucketSide(float nativeWidth, float nativeHeight, int pixelWidth, int pixelHeight) {
    if (nativeWidth <= 0 || nativeHeight <= 0) return kStep;
    // Enough resolution for both directions; the art keeps its aspect.
    float scale = std::max(std::abs(pixelWidth) / nativeWidth, std::abs(pixelHeight) / nativeHeight);
    float side = std::max(nativeWidth, nativeHeight) * scale;
    int bucket = static_cast<int>(std::ceil(side / kStep)) * kStep;
    return std::clamp(bucket, kStep, kMaxSide);
}

// Leaves 0 by 0 for anything but SVG, meaning the file's own size, so such a picture has a single
// entry. A given raster size is used as it is, up to kMaxSide; otherwise the drawn size picks a
// bucket.
void TextureCache::RasterSize(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth, int drawnHeight,
                              int& w, int& h) {
    w = h = 0;
    if (!image.IsSvg()) return;
    if (rasterWidth > 0 && rasterHeight > 0) {
        w = std::min(rasterWidth, kMaxSide);
        h = std::min(rasterHeight, kMaxSide);
        return;
    }
    Vec2 native = image.NativeSize();
    float longer = std::max(native.x, native.y);
    if (longer <= 0) {
        w = h = 1;
        return;
    }
    int side = BucketSide(native.x, native.y, drawnWidth, drawnHeight);
    // The bucket is the longer side and the other follows the aspect: 100 by 50 art at side 256
    // becomes 256 by 128. Very thin art keeps at least one pixel.
    w = std::max(1, static_cast<int>(std::lround(native.x * side / longer)));
    h = std::max(1, static_cast<int>(std::lround(native.y * side / longer)));
}

SDL_Texture* TextureCache::Get(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth,
                               int drawnHeight) {
    if (image.empty()) return nullptr;
    int w = 0, h = 0;
    RasterSize(image, rasterWidth, rasterHeight, drawnWidth, drawnHeight, w, h);
    const std::uint64_t key = Key(image.id(), w, h);
    // Creates the entry if it is missing, with lastFrame 0, which sends it into the branch below.
    Entry& e = textures_[key];
    if (!e.lastFrame) {
        // Where a picture may show late, a size not made yet is made on the loading thread while
        // one made before at another size stands in, drawn into the same place (a figure growing
        // in would otherwise rasterise its art on the frame it first shows).
        if (background_ && image.IsSvg()) {
            if (SDL_Texture* standIn = StandIn(image.id())) {
                if (!e.pending) {
                    e.pending = true;
                    Queue(key, image, w, h);
                }
                return standIn;
            }
        }
        // Asked for ahead and not there yet, with nothing to stand in: this draw cannot wait for it.
        e.pending = false;
        e.texture = Load(image, w, h);
        if (e.texture) lastMade_[image.id()] = key;
    }
    e.lastFrame = frame_ + 1;
    return e.texture;
}

// lastMade_ may name an entry that NextFrame has since dropped, hence the second lookup.
SDL_Texture* TextureCache::StandIn(std::uint32_t id) {
    auto last = lastMade_.find(id);
    if (last == lastMade_.end()) return nullptr;
    auto it = textures_.find(last->second);
    if (it == textures_.end() || !it->second.lastFrame || !it->second.texture) return nullptr;
    it->second.lastFrame = frame_ + 1;
    return it->second.texture;
}

void TextureCache::Queue(std::uint64_t key, const ImageRef& image, int w, int h) {
    Job job{key, image, AssetPath(image.str()), w, h};
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Looks up without loading or queueing; null means not made yet or failed to load.
SDL_Texture* TextureCache::Find(const ImageRef& image, int rasterWidth, int rasterHeight) {
    if (image.empty()) return nullptr;
    int w = 0, h = 0;
    RasterSize(image, rasterWidth, rasterHeight, rasterWidth, rasterHeight, w, h);
    auto it = textures_.find(Key(image.id(), w, h));
    if (it == textures_.end() || !it->second.lastFrame) return nullptr;
    it->second.lastFrame = frame_ + 1;
    return it->second.texture;
}

void TextureCache::Prefetch(const ImageRef& image, int rasterWidth, int rasterHeight, int drawnWidth, int drawnHeight) {
    // SVG art only: its rasteriser is built in, while loaders of other formats may be set up on
    // their first use, which is not for two threads at once.
    if (!background_ || !image.IsSvg()) return;
    int w = 0, h = 0;
    RasterSize(image, rasterWidth, rasterHeight, drawnWidth, drawnHeight, w, h);
    const std::uint64_t key = Key(image.id(), w, h);
    auto [it, fresh] = textures_.try_emplace(key);
    // An existing entry is made, failed or already on its way, so there is nothing to queue.
    if (!fresh) return;
    it->second.pending = true;
    Queue(key, image, w, h);
}

// The mark is an address within gMarks, not its contents: an opaque, linearly filtered texture
// points at index 2 + 1 = 3. The filter is recorded here so it can be told later, even after a
// draw has changed the texture's mode.
void TextureCache::Mark(SDL_Texture* texture, bool opaque) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_SetTextureUserData(texture, &gMarks[(opaque ? 2 : 0) + (mode == SDL_ScaleModeNearest ? 0 : 1)]);
}

bool TextureCache::IsOpaque(SDL_Texture* texture) {
    const void* mark = texture ? SDL_GetTextureUserData(texture) : nullptr;
    return mark == &gMarks[2] || mark == &gMarks[3];
}

// Leaves mode untouched and returns false for a null or unmarked texture.
bool TextureCache::OwnScaleMode(SDL_Texture* texture, int& mode) {
    const void* mark = texture ? SDL_GetTextureUserData(texture) : nullptr;
    for (int i = 0; i < 4; ++i)
        if (mark == &gMarks[i]) {
            mode = i % 2 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            return true;
        }
    return false;
}

SDL_Surface* TextureCache::LoadSurface(const ImageRef& image, const std::string& full, int w, int h,
                                       std::string& error) {
    SDL_Surface* surface = nullptr;
    if (w > 0 && h > 0) {
        Vec2 native = image.NativeSize();
        if (native.x > 0 && native.y > 0) {
            // Rasterised to cover the asked size with the art's own aspect, then stretched to it
            // exactly if the aspect differs, as drawing it stretched would.
            float scale = std::max(w / native.x, h / native.y);
            // Art of 100 by 50 asked for at 64 by 64 has scale 1.28, is rasterised at 128 by 64
            // and then squeezed to 64 by 64. The 0.01 keeps a rounding error such as 64.00001 from
            // adding a pixel and forcing a needless stretch.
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
    // SDL keeps its error text per thread, so it is copied on the thread that did the loading.
    if (!surface) error = IMG_GetError();
    return surface;
}

// Takes over the surface and returns the one to use; if the conversion fails that is the original.
SDL_Surface* TextureCache::InPictureFormat(SDL_Surface* surface) const {
    // A shuffle of the channels' bytes: no pixel's value changes.
    if (!surface || !pictureFormat_ || surface->format->format == pictureFormat_ || surface->format->BytesPerPixel != 4)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, pictureFormat_, 0);
    if (!converted) return surface;
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Texture* TextureCache::Load(const ImageRef& image, int w, int h) {
    std::string error;
    SDL_Surface* surface = InPictureFormat(LoadSurface(image, AssetPath(image.str()), w, h, error));
    return MakeTexture(image, surface, error);
}

// Returns null when the surface has another format or any step fails; the caller then makes an
// ordinary texture. The surface stays the caller's, and opaque is written only on success.
SDL_Texture* TextureCache::MakeReadable(SDL_Surface* surface, bool& opaque) {
    if (!pictureFormat_ || surface->format->format != pictureFormat_) return nullptr;
    // Made so its pixels can be read back where they lie (a software renderer's streaming texture
    // is locked in place), with its runs, so the renderer can copy it by hand.
    PixelRuns runs = PixelRuns::Of(surface);
    if (!runs.valid()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    opaque = runs.opaque();
    runs_.emplace(t, std::move(runs));
    return t;
}

// The surface stays the caller's. The texture is not entered in textures_, so NextFrame never
// drops it and it should be released through Free, which also removes its runs.
SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface) {
    bool opaque = false;
    SDL_Texture* t = nullptr;
    if (pictureFormat_ && surface->format->format != pictureFormat_ && surface->format->BytesPerPixel == 4) {
        // Text comes in its own order of channels; the target's is copied faster.
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, pictureFormat_, 0)) {
            t = MakeReadable(converted, opaque);
            SDL_FreeSurface(converted);
        }
    } else {
        t = MakeReadable(surface, opaque);
    }
    if (!t) t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Not for textures held in textures_: their entry would keep a dangling pointer.
void TextureCache::Free(SDL_Texture* texture) {
    if (!texture) return;
    runs_.erase(texture);
    SDL_DestroyTexture(texture);
}

// Takes over the surface and frees it whether or not a texture could be made.
SDL_Texture* TextureCache::MakeTexture(const ImageRef& image, SDL_Surface* surface, const std::string& error) {
    if (!surface) {
        Log::Error("cannot load image \"" + image.str() + "\": " + error);
        return nullptr;
    }
    bool opaque = false;
    SDL_Texture* t = MakeReadable(surface, opaque);
    if (t) Mark(t, opaque);
    if (!t && (t = SDL_CreateTextureFromSurface(renderer_, surface))) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        Mark(t, AllOpaque(surface));
    }
    SDL_FreeSurface(surface);
    return t;
}

}  // namespace engine
