/*
 * Builds one box from the scaled size and offset; a size change rebuilds the fixtures.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider::BuildShapes(Vec2 scale, std::vector<Shape>& out) const {
    // SetAsBox takes half extents; fabs keeps them positive under a mirroring scale.
    float hx = std::fabs(size_.x * scale.x) * 0.5f;
    float hy = std::fabs(size_.y * scale.y) * 0.5f;
    if (hx < b2_linearSlop || hy < b2_linearSlop) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
    out.emplace_back(box);
}

}  // namespace engine
