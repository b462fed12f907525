/*
 * The start is read when the tween begins, not when it is built, and every Apply writes a blend of
 * start and end. Current and Write choose the space, so both always use the same one.
 */
#include "engine/timing/MoveTween.h"

#include "engine/core/Transform.h"
#include "engine/timing/TweenMath.h"

namespace engine {

using namespace tweenmath;

MoveTween::MoveTween(Transform& target, Vec3 end, float duration, bool local, int axis)
    : Tween(duration, &target), transform_(&target), end_(end), local_(local), axis_(axis) {}

Vec3 MoveTween::Current() const { return local_ ? transform_->localPosition() : transform_->position(); }

void MoveTween::Write(Vec3 p) {
    if (local_)
        transform_->SetLocalPosition(p);
    else
        transform_->SetPosition(p);
}

float MoveTween::Begin(Engine&) {
    start_ = Current();
    // An offset becomes a fixed end once: x 3 with end 2 gives 5.
    if (relative()) end_ = end_ + start_;
    if (axis_ == kAllAxes) return Span(start_, end_);
    return Span(Axis(start_, axis_), Axis(end_, axis_));
}

void MoveTween::Apply(float p) {
    if (axis_ == kAllAxes) {
        Write(Mix(start_, end_, p));
        return;
    }
    // Read afresh each time, so the other two axes keep what was written to them since the last
    // frame.
    Vec3 now = Current();
    Axis(now, axis_) = Mix(Axis(start_, axis_), Axis(end_, axis_), p);
    Write(now);
}

}  // namespace engine
