#pragma once

// A rectangle collider of `size` (local units, scaled with the object) around its offset.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    void BuildShapes(Vec2 scale, std::vector<Shape>& out) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
