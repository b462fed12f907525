/*
 * Blends 32-bit pictures onto a surface by hand, using a scan of their alpha made beforehand. Of
 * scans a picture once and stores each row as runs; Fits tells whether a target has a matching
 * layout; Copy clips the region and treats each run by its kind. The runs hold no pixels, so Copy
 * must be given pixels with the same alpha layout that Of saw, and a picture whose alpha changes
 * needs new runs.
 */
#include "engine/render/PixelRuns.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Runs shorter than these are blended with their neighbours rather than on their own: looking
// at a few pixels more costs less than another run.
constexpr int kMinClear = 8, kMinSolid = 16;

// SDL's blend, pixel by pixel: clear ones leave the target as it is, solid ones are copied, and the
// rest give every byte s * m / 256 + d * (255 - a) / 256 (each rounded down), m being a for the
// colours and 255 for alpha. Four pixels at a time, with the three cases picked by masks.
void BlendMixed(const Uint32* src, Uint32* out, int n, int ashift) {
    using Pixels = std::uint32_t __attribute__((vector_size(16)));
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    const std::uint32_t alphaByte = 0xFFu << ashift;
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Pixels s, d;
        // memcpy lets the four pixels start at an address not aligned to 16 bytes.
        std::memcpy(&s, src + x, sizeof s);
        std::memcpy(&d, out + x, sizeof d);
        const Pixels a = (s >> ashift) & 0xFF;
        // Alpha is repeated in all four bytes, so one multiplication per byte weighs every
        // channel. With ashift 24, m then has 255 in its top byte and a in the other three.
        const Pixels every = a | (a << 8) | (a << 16) | (a << 24);
        const Pixels m = (every & ~alphaByte) | alphaByte;
        const Pixels keep = ~every;
        // Products need 16 bits (255 * 255 = 65025), and the sum is at most 254, so narrowing to
        // bytes loses nothing. Colour 200 at alpha 128 over 100 gives 100 + 49 = 149.
        const Lanes v = ((__builtin_convertvector(reinterpret_cast<const Bytes&>(s), Lanes) *
                          __builtin_convertvector(reinterpret_cast<const Bytes&>(m), Lanes)) >>
                         8) +
                        ((__builtin_convertvector(reinterpret_cast<const Bytes&>(d), Lanes) *
                          __builtin_convertvector(reinterpret_cast<const Bytes&>(keep), Lanes)) >>
                         8);
        const Bytes vb = __builtin_convertvector(v, Bytes);
        const Pixels blended = reinterpret_cast<const Pixels&>(vb);
        // Comparisons give all ones or all zeros per pixel. Both cases must bypass the formula,
        // which rounds down: a solid 255 would come out as 254, and so would a 255 under a clear
        // pixel.
        const Pixels solid = a == 0xFF, clear = a == 0;
        const Pixels r = (blended & ~(solid | clear)) | (s & solid) | (d & clear);
        std::memcpy(out + x, &r, sizeof r);
    }
    // The last one to three pixels, with the same arithmetic one byte at a time.
    for (; x < n; ++x) {
        const Uint32 s = src[x], d = out[x];
        const Uint32 alpha = (s >> ashift) & 0xFF, keep = 255 - alpha;
        if (alpha == 0) continue;
        if (alpha == 255) {
            out[x] = s;
            continue;
        }
        Uint32 v = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const Uint32 m = shift == ashift ? 255 : alpha;
            v |= ((((s >> shift) & 0xFF) * m >> 8) + (((d >> shift) & 0xFF) * keep >> 8)) << shift;
        }
        out[x] = v;
    }
}
}  // namespace

PixelRuns PixelRuns::Of(const SDL_Surface* s) {
    PixelRuns r;
    // A run keeps its x and length in 16 bits, hence the limit on width. Returning before
    // rowStart_ is filled is what makes valid() false.
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask || s->w > 0xFFFF) return r;
    r.width_ = s->w, r.height_ = s->h;
    r.alphaShift_ = s->format->Ashift;
    const Uint32 amask = s->format->Amask;
    r.rowStart_.reserve(static_cast<size_t>(s->h) + 1);
    for (int y = 0; y < s->h; ++y) {
        r.rowStart_.push_back(static_cast<std::uint32_t>(r.runs_.size()));
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w;) {
            auto kindOf = [&](Uint32 p) {
                const Uint32 a = p & amask;
                return a == 0 ? Kind::Clear : a == amask ? Kind::Solid : Kind::Partial;
            };
            const Kind kind = kindOf(row[x]);
            int end = x + 1;
            while (end < s->w && kindOf(row[end]) == kind) ++end;
            // Judged by the pixels' real kind, before short runs are relabelled, so a short solid
            // run does not make the picture count as not opaque.
            if (kind != Kind::Solid) r.opaque_ = false;
            const int length = end - x;
            // A short clear or solid run joins the mixed run around it.
            Kind kept = kind == Kind::Clear && length < kMinClear   ? Kind::Partial
                        : kind == Kind::Solid && length < kMinSolid ? Kind::Partial
                                                                    : kind;
            // True while this row has no run yet; without it a mixed run could be joined to the
            // last one of the row above. Within a row, 5 clear, 3 partial and 20 solid pixels
            // become a Partial run of 8 and a Solid one of 20.
            const bool row0 = r.runs_.size() == r.rowStart_.back();
            if (kept == Kind::Partial && !row0 && r.runs_.back().kind == Kind::Partial) {
                r.runs_.back().length = static_cast<std::uint16_t>(r.runs_.back().length + length);
            } else {
                r.runs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(length), kept});
            }
            x = end;
        }
    }
    // One entry past the last row, so that RowEnd works for it too.
    r.rowStart_.push_back(static_cast<std::uint32_t>(r.runs_.size()));
    return r;
}

bool PixelRuns::Fits(std::uint32_t format, const SDL_Surface* target) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!target || !SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32 || !a) return false;
    const SDL_PixelFormat* f = target->format;
    // Masks are compared rather than format names, so a target without alpha fits too, as when an
    // ARGB8888 picture goes onto an XRGB surface.
    return f->BytesPerPixel == 4 && f->Rmask == r && f->Gmask == g && f->Bmask == b && (!f->Amask || f->Amask == a);
}

void PixelRuns::Copy(const void* pixels, int pitch, const SDL_Rect& from, SDL_Surface* target, SDL_Point to,
                     const SDL_Rect& clip) const {
    // The part of the destination inside the clip, and the picture's pixels under it.
    SDL_Rect dst{to.x, to.y, from.w, from.h}, shown;
    if (!SDL_IntersectRect(&dst, &clip, &shown)) return;
    // Moves the source start by what the clip took off: with to.x = -10, from.x = 0 and a clip
    // starting at 0, sx0 is 10.
    const int sx0 = from.x + (shown.x - to.x), sy0 = from.y + (shown.y - to.y);
    // Runs exist only for the picture's own rows and columns, so a region reaching outside it is
    // not drawn at all.
    if (sx0 < 0 || sy0 < 0 || sx0 + shown.w > width_ || sy0 + shown.h > height_) return;
    const int ashift = alphaShift_;
    for (int row = 0; row < shown.h; ++row) {
        const int sy = sy0 + row;
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + sy * pitch);
        // Shifted by sx0 so that one column index serves both src and out: index sx0 lands on
        // shown.x.
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + (shown.y + row) * target->pitch) +
                    (shown.x - sx0);
        const int x0 = sx0, x1 = sx0 + shown.w;
        for (const Run* run = RowBegin(sy); run != RowEnd(sy); ++run) {
            // Trims the run to the visible columns; a run wholly outside them ends up with a >= b.
            const int a = std::max<int>(run->x, x0), b = std::min<int>(run->x + run->length, x1);
            if (a >= b || run->kind == Kind::Clear) continue;
            if (run->kind == Kind::Solid)
                std::memcpy(out + a, src + a, static_cast<size_t>(b - a) * 4);
            else
                BlendMixed(src + a, out + a, b - a, ashift);
        }
    }
}

}  // namespace engine
