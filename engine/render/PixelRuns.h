#pragma once

// A picture's rows as runs of clear, solid and mixed pixels, for copying it onto a surface by hand
// the way SDL's software blitter blends it: long clear runs are passed over, long solid ones
// copied row by row, and the rest blended four pixels at a time, to the same bytes SDL gives
// (each channel s * a / 256 + d * (255 - a) / 256, rounded down). SDL looks at one pixel at a time.

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class PixelRuns {
  public:
    // Partial: a mix of every kind, some pixels neither clear nor solid.
    enum class Kind : std::uint8_t { Clear, Solid, Partial };
    struct Run {
        std::uint16_t x, length;
        Kind kind;
    };

    // The runs of a 32-bit surface with alpha; empty (valid() false) for any other.
    static PixelRuns Of(const SDL_Surface* surface);

    bool valid() const { return !rowStart_.empty(); }
    bool opaque() const { return opaque_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[y]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[y + 1]; }

    // Whether a picture in `format` can be copied onto `target` this way: both 32-bit, the same
    // places for red, green and blue.
    static bool Fits(std::uint32_t format, const SDL_Surface* target);

    // Blends the picture's `from` region (its pixels at `pixels`, rows `pitch` bytes apart, in the
    // format the runs were made from) onto the target with its top-left at `to`; the region is
    // clipped to `clip` (target pixels).
    void Copy(const void* pixels, int pitch, const SDL_Rect& from, SDL_Surface* target, SDL_Point to,
              const SDL_Rect& clip) const;

  private:
    std::vector<std::uint32_t> rowStart_;
    std::vector<Run> runs_;
    int width_ = 0, height_ = 0;
    int alphaShift_ = 24;
    bool opaque_ = true;
};

}  // namespace engine
