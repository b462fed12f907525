#pragma once

// Scales a transform (its local scale) to a value.

#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace engine {

class Transform;

class ScaleTween : public Tween {
  public:
    ScaleTween(Transform& target, Vec3 end, float duration);

  protected:
    float Begin(Engine& engine) override;
    void Apply(float p) override;

  private:
    Transform* transform_;
    Vec3 start_{};
    Vec3 end_;
};

}  // namespace engine
