#pragma once

// Jumps a transform to a point, in world or local space: the path runs from the start to the end
// with the tween's ease while y adds a parabolic hop of the jump power for every jump.

#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace engine {

class Transform;

class JumpTween : public Tween {
  public:
    JumpTween(Transform& target, Vec3 end, float power, int jumps, float duration, bool local);

  protected:
    float Begin(Engine& engine) override;
    void Apply(float p) override;

  private:
    Transform* transform_;
    Vec3 start_{};
    Vec3 end_;
    float power_;
    int jumps_;
    bool local_;
};

}  // namespace engine
