/*
 * Takes the local scale as its start when the tween begins, then sets a mix of start and end.
 */
#include "engine/timing/ScaleTween.h"

#include "engine/core/Transform.h"
#include "engine/timing/TweenMath.h"

namespace engine {

using namespace tweenmath;

ScaleTween::ScaleTween(Transform& target, Vec3 end, float duration)
    : Tween(duration, &target), transform_(&target), end_(end) {}

float ScaleTween::Begin(Engine&) {
    start_ = transform_->localScale();
    // Relative adds, it does not multiply: scale 2 with end 1 gives 3.
    if (relative()) end_ = end_ + start_;
    return Span(start_, end_);
}

void ScaleTween::Apply(float p) { transform_->SetLocalScale(Mix(start_, end_, p)); }

}  // namespace engine
