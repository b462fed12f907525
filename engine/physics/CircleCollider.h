#pragma once

// A circle collider of `radius` around its offset. Under a non-uniform scale the radius follows
// the larger axis.

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(Vec2 scale, std::vector<Shape>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
