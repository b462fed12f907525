#pragma once

// A set of whole screen pixels kept as disjoint rectangles: what is left of a rectangle once the
// rectangles of opaque copies drawn over it are cut out. A cut that would leave more pieces than
// allowed is not made, so the parts always hold at least what is left.

#include <cstddef>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool Overlaps(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool operator==(const PixelRect&) const = default;
};

class PixelRegion {
  public:
    static constexpr std::size_t kMaxParts = 12;

    // Starts over from a whole rectangle; cuts are left out past maxParts pieces.
    void Reset(const PixelRect& whole, std::size_t maxParts = kMaxParts);
    // Cuts r out of the region.
    void Subtract(const PixelRect& r);
    bool empty() const { return parts_.empty(); }
    // Whether a cut was left out for the number of pieces.
    bool gaveUp() const { return gaveUp_; }
    const std::vector<PixelRect>& parts() const { return parts_; }
    long Area() const;

  private:
    std::vector<PixelRect> parts_, scratch_;
    std::size_t maxParts_ = kMaxParts;
    bool gaveUp_ = false;
};

}  // namespace engine
