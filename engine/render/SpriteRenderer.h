#pragma once

// A sprite in the world: an image of a size in world units around a pivot, tinted, optionally
// mirrored, placed by its object's transform.

#include <string>

#include "engine/render/Drawable.h"

namespace engine {

struct Sprite {
    ImageRef image;   // asset path (SVG or PNG); empty draws a plain rectangle
    Vec2 size{1, 1};  // world units
    Vec2 pivot{0.5f, 0.5f};
    bool operator==(const Sprite&) const = default;
};

class SpriteRenderer final : public Drawable {
  public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void CollectDrawItems(std::vector<DrawItem>& out) const override;
    bool WorldBounds(Rect& out) const override;
    bool SingleItem(DrawItem& out) const override;

  private:
    Affine2 Placement() const;

    // The visibility pass asks for the bounds of every sprite every frame; most stand still.
    struct BoundsCache {
        unsigned long worldStamp = 0;
        Vec2 size, pivot;
        bool flipX = false, flipY = false;
        bool valid = false;
        Rect bounds;
    };
    mutable BoundsCache bounds_;
};

}  // namespace engine
