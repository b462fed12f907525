#pragma once

// A polygon collider from its outline (local units, either winding). Box2D takes convex pieces of
// at most 8 corners: a larger convex outline is cut into a fan, a concave one into triangles. An
// outline that cannot be cut (fewer than three corners, no area, crossing edges) is logged as an
// error and gives no fixture.

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // Pieces of the current outline, in local units (without offset); for tests and debug drawing.
    static std::vector<std::vector<Vec2>> Split(const std::vector<Vec2>& outline);

  protected:
    void BuildShapes(Vec2 scale, std::vector<Shape>& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
