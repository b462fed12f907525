#pragma once

// Moves a transform to a point, in world or in local space, on all axes or on one axis only
// (the other axes stay free for whatever else moves the object).

#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace engine {

class Transform;

class MoveTween : public Tween {
  public:
    static constexpr int kAllAxes = -1;
    // axis: 0 x, 1 y, 2 z, or kAllAxes; with one axis only that component of end is used.
    MoveTween(Transform& target, Vec3 end, float duration, bool local, int axis = kAllAxes);

  protected:
    float Begin(Engine& engine) override;
    void Apply(float p) override;

  private:
    Vec3 Current() const;
    void Write(Vec3 p);

    Transform* transform_;
    Vec3 start_{};
    Vec3 end_;
    bool local_;
    int axis_;
};

}  // namespace engine
