/*
 * Begin draws the whole path as offsets from the starting position, and Apply only walks along it,
 * so the random source is not touched after the start.
 */
#include "engine/timing/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/timing/TweenMath.h"

namespace engine {

using namespace tweenmath;

ShakeTween::ShakeTween(Transform& target, float duration, float strength, float vibrato, float randomness,
                       bool snapping, bool fadeOut)
    : Tween(duration, &target),
      transform_(&target),
      seconds_(duration),
      strength_(std::fabs(strength)),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {}

float ShakeTween::Begin(Engine& engine) {
    start_ = transform_->localPosition();
    // Vibrato 10 over 0.5 seconds gives 5 points. At least 2 keeps the fade's divisor above zero.
    int count = std::max(2, static_cast<int>(std::lround(vibrato_ * std::max(seconds_, 0.0f))));
    points_.assign(count, Vec3{});
    Random& random = engine.random();
    float angle = random.Range(0.0f, 360.0f);
    // Stops one short, so the last point stays zero and leads back to the start.
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180 + random.Range(-randomness_, randomness_);
        float reach =
            fadeOut_ ? strength_ * static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : strength_;
        float rad = angle * kDegToRad;
        points_[i] = {std::cos(rad) * reach, std::sin(rad) * reach, 0};
    }
    // A negative length makes Start treat the duration as seconds, even when speed based.
    return -1;
}

void ShakeTween::Apply(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    int count = static_cast<int>(points_.size());
    float along = p * static_cast<float>(count);
    // With 5 points, p = 0.5 gives 2.5: halfway from points_[1] to points_[2]. At p = 1 the index
    // would be 5, hence the limit.
    int leg = std::min(count - 1, static_cast<int>(along));
    Vec3 from = leg == 0 ? Vec3{} : points_[leg - 1];
    Vec3 at = start_ + Mix(from, points_[leg], along - static_cast<float>(leg));
    if (snapping_) at = {std::round(at.x), std::round(at.y), std::round(at.z)};
    transform_->SetLocalPosition(at);
}

}  // namespace engine
