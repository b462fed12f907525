#include "engine/timing/JumpTween.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/timing/TweenMath.h"

namespace engine {

using namespace tweenmath;

JumpTween::JumpTween(Transform& target, Vec3 end, float power, int jumps, float duration, bool local)
    : Tween(duration, &target),
      transform_(&target),
      end_(end),
      power_(power),
      jumps_(jumps < 1 ? 1 : jumps),
      local_(local) {}

float JumpTween::Begin(Engine&) {
    start_ = local_ ? transform_->localPosition() : transform_->position();
    if (relative()) end_ = end_ + start_;
    return Span(start_, end_);
}

void JumpTween::Apply(float p) {
    Vec3 at = Mix(start_, end_, p);
    // The hops follow the eased progress, so the ease shapes the whole flight; an overshooting
    // ease does not start an extra hop.
    float hops = (p < 0 ? 0 : p > 1 ? 1 : p) * static_cast<float>(jumps_);
    float u = hops - std::floor(hops);
    at.y += power_ * 4 * u * (1 - u);
    if (local_)
        transform_->SetLocalPosition(at);
    else
        transform_->SetPosition(at);
}

}  // namespace engine
