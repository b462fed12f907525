/*
 * Draws through SDL's software renderer into a surface in memory, which can then be read pixel by
 * pixel or saved as a PNG. Create makes the surface first and the renderer on top of it, and the
 * finished object owns both. Saving goes in two steps: the picture is encoded into a byte vector
 * through a small SDL stream, then the bytes are written to disk with the C file functions.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::uint32_t format) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format ? format : Uint32{SDL_PIXELFORMAT_RGBA32});
    if (!surface) {
        Log::Error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
        // No object owns the surface yet, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer, true, false), surface_(surface) {
    present_ = false;
    UsePicturesFor(surface->format->format);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

SDL_Surface* OffscreenRenderer::BlendTarget() { return surface_; }

std::uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows are pitch bytes apart, which may be more than w * 4. The x * 4 holds only for formats
    // of four bytes per pixel.
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    Uint8 r, g, b, a;
    // Going through the surface's format gives the same byte order in the result whatever the
    // layout in memory: opaque red is 0xFF0000FF. A format without alpha reads as alpha 255.
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface_->format, &r, &g, &b, &a);
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
}

namespace {
// An SDL stream that keeps what is written in memory, so the file is written in one place where every
// error can be seen (SDL_image's own file writing misses a full disk).
SDL_RWops* MemorySink(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must outlive it.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* c) {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1)->size());
    };
    // Writes only append, so the position is the end whatever is asked for; a tell, which SDL
    // makes as a seek by 0, gets the byte count.
    rw->seek = [](SDL_RWops* c, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    // Frees the stream alone; the bytes stay with the caller.
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}
}  // namespace

bool OffscreenRenderer::SavePng(const std::string& path) const {
    std::vector<unsigned char> png;
    SDL_RWops* sink = MemorySink(png);
    // The 1 hands the stream over to be closed by SDL_image. The file is opened only after this
    // succeeds, so a failed encoding leaves an existing file untouched.
    if (!sink || IMG_SavePNG_RW(surface_, sink, 1) != 0) {
        Log::Error("cannot write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("cannot write \"" + path + "\": " + std::strerror(errno));
        return false;
    }
    // A full disk shows only when the buffer is flushed or the file closed.
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Saved now because fclose may change errno.
    int error = written ? 0 : errno;
    // The file is closed even after a failed write, but then the first error is the one reported.
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) Log::Error("cannot write \"" + path + "\": " + std::strerror(error));
    return written;
}

}  // namespace engine
