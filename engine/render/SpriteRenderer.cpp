#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

DrawItem SpriteRenderer::Item() const {
    DrawItem item;
    item.image = sprite.image;
    item.size = sprite.size;
    item.pivot = sprite.pivot;
    item.tint = color;
    item.matrix = transform().WorldMatrix();
    // Mirroring turns the sprite over about its pivot.
    if (flipX || flipY) item.matrix = item.matrix * Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    return item;
}

void SpriteRenderer::CollectDrawItems(std::vector<DrawItem>& out) const { out.push_back(Item()); }

bool SpriteRenderer::WorldBounds(Rect& out) const {
    out = ItemBounds(Item());
    return true;
}

}  // namespace engine
