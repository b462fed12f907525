#pragma once

// Base of everything drawn in the world: sprites now, skeletal figures later. A drawable supplies
// its draw items and its world bounds; the render system sorts the items by sorting layer, order
// and depth, culls by the bounds, and sends became-visible / became-invisible when a drawable
// enters or leaves the camera's view. Only the drawables of objects with a component that
// overrides those hooks are watched; one already in view when its object gains such a component
// becomes visible on the next frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ImageRef.h"

namespace engine {

// Axis-aligned rectangle in world units (y up) or canvas units.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool Contains(const Rect& o) const {
        return o.x >= x && o.xMax() <= xMax() && o.y >= y && o.yMax() <= yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// One textured quad in the world: the image spans size (world units) around pivot (fractions of
// the size, from the bottom-left) and matrix places that local rectangle in the world.
struct DrawItem {
    ImageRef image;  // empty: a plain rectangle of the tint colour
    Affine2 matrix;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color tint;
};

// The bounding box of a draw item in world units.
Rect ItemBounds(const DrawItem& item);
// The bounding box of a size-by-pivot rectangle placed by matrix.
Rect PlacedBounds(const Affine2& matrix, Vec2 size, Vec2 pivot);

class Drawable : public Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    virtual void CollectDrawItems(std::vector<DrawItem>& out) const = 0;
    // World-space bounds; false when there is nothing to draw.
    virtual bool WorldBounds(Rect& out) const = 0;
    // A box that holds the bounds, for culling, cheaper to have than the bounds themselves; false
    // when there is nothing to draw.
    virtual bool RoughBounds(Rect& out) const { return WorldBounds(out); }
    // The draw item of a drawable that always draws exactly one and has it cheaply, so its picture
    // can be made ready before it comes into view; false for the others.
    virtual bool SingleItem(DrawItem& /*out*/) const { return false; }

    // The draw position of sortingLayer, looked up again only when the name changes.
    int SortingLayerOrder() const;

  private:
    friend class RenderSystem;
    mutable std::string resolvedLayer_;
    mutable int layerOrder_ = 0;
    mutable bool layerResolved_ = false;
    // The pixel size the single image of this drawable is rasterised at, and a new size it has been
    // drawn at for `pendingFrames` frames running (see RenderSystem).
    int rasterW_ = 0, rasterH_ = 0;
    int pendingW_ = 0, pendingH_ = 0, pendingFrames_ = 0;
    // The picture and raster size last drawn, kept on screen while a new one is made, and whether
    // its picture was asked for while out of view.
    ImageRef shownImage_;
    int shownW_ = 0, shownH_ = 0;
    bool prefetched_ = false;
    int prefetchW_ = 0, prefetchH_ = 0;  // the size a single picture was asked for at
    // Bookkeeping of the render system's sorted list: the system listing it, its last rebuild that
    // saw the drawable, the one that took it in, and its place in the query.
    std::uint64_t listedBy_ = 0;
    size_t listedSeq_ = 0;
    unsigned long listedPass_ = 0;
    unsigned long freshPass_ = 0;
    // Inside the camera's view as the last visibility pass reported it.
    bool visible_ = false;
    // The render system's last visibility pass that saw this drawable enabled, and in view.
    unsigned long seenPass_ = 0;
    unsigned long inViewPass_ = 0;
};

}  // namespace engine
