/*
 * Turns a sprite, its tint and its object's transform into one draw item, and works out its world
 * bounds. Both go through Placement, so the bounds fit what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2 SpriteRenderer::Placement() const {
    Affine2 m = transform().WorldMatrix();
    // Mirroring turns the sprite over about its pivot.
    if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    return m;
}

void SpriteRenderer::CollectDrawItems(std::vector<DrawItem>& out) const { SingleItem(out.emplace_back()); }

bool SpriteRenderer::SingleItem(DrawItem& item) const {
    item.image = sprite.image;
    item.size = sprite.size;
    item.pivot = sprite.pivot;
    item.tint = color;
    item.matrix = Placement();
    return true;
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    unsigned long stamp = transform().worldStamp();
    BoundsCache& c = bounds_;
    // Image and colour are not compared, as they don't move an edge. A new input to Placement or
    // PlacedBounds must be added to this test and stored below, or old bounds would be returned.
    if (!c.valid || c.worldStamp != stamp || !(c.size == sprite.size) || !(c.pivot == sprite.pivot) ||
        c.flipX != flipX || c.flipY != flipY) {
        c.bounds = PlacedBounds(Placement(), sprite.size, sprite.pivot);
        c.worldStamp = stamp;
        c.size = sprite.size;
        c.pivot = sprite.pivot;
        c.flipX = flipX;
        c.flipY = flipY;
        c.valid = true;
    }
    out = c.bounds;
    return true;
}

}  // namespace engine
