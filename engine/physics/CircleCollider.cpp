/*
 * Builds one circle from the scaled radius and offset; a radius change rebuilds the fixture.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CircleCollider::BuildShapes(Vec2 scale, std::vector<Shape>& out) const {
    // Radius 0.5 under scale (2, -3) gives 1.5.
    float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (r < b2_linearSlop) return;
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p.Set(offset().x * scale.x, offset().y * scale.y);
    out.emplace_back(circle);
}

}  // namespace engine
