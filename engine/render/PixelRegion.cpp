/*
 * Cuts rectangles out of a starting one. Subtract builds the next list in scratch_ and swaps it in
 * only when it fits the limit; after the first cut that does not fit, gaveUp_ turns further cuts
 * away until Reset.
 */
#include "engine/render/PixelRegion.h"

#include <algorithm>

namespace engine {

void PixelRegion::Reset(const PixelRect& whole, std::size_t maxParts) {
    parts_.clear();
    maxParts_ = maxParts;
    gaveUp_ = false;
    if (!whole.empty()) parts_.push_back(whole);
}

void PixelRegion::Subtract(const PixelRect& r) {
    if (gaveUp_ || r.empty()) return;
    scratch_.clear();
    for (const PixelRect& p : parts_) {
        if (!p.Overlaps(r)) {
            scratch_.push_back(p);
            continue;
        }
        // What is left of p: the bands above and below r, then the pieces beside it.
        const int top = std::max(p.y, r.y), bottom = std::min(p.y + p.h, r.y + r.h);
        // Cutting {2, 2, 4, 4} from {0, 0, 10, 10} leaves {0, 0, 10, 2}, {0, 6, 10, 4}, {0, 2, 2,
        // 4} and {6, 2, 4, 4}.
        if (r.y > p.y) scratch_.push_back({p.x, p.y, p.w, r.y - p.y});
        if (r.y + r.h < p.y + p.h) scratch_.push_back({p.x, r.y + r.h, p.w, p.y + p.h - r.y - r.h});
        if (r.x > p.x) scratch_.push_back({p.x, top, r.x - p.x, bottom - top});
        if (r.x + r.w < p.x + p.w) scratch_.push_back({r.x + r.w, top, p.x + p.w - r.x - r.w, bottom - top});
    }
    if (scratch_.size() > maxParts_) {
        gaveUp_ = true;
        return;
    }
    parts_.swap(scratch_);
}

// The parts do not overlap, so no pixel is counted twice.
long PixelRegion::Area() const {
    long area = 0;
    for (const PixelRect& p : parts_) area += static_cast<long>(p.w) * p.h;
    return area;
}

}  // namespace engine
