/*
 * Maps linear progress to eased progress with one closed formula per curve. Both ends are settled
 * before the switch, so rounding in a formula cannot shift them.
 */
#include "engine/timing/Ease.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.14159265f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve joins without a step.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.09: already past
            // the end.
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
    }
    return t;
}

}  // namespace engine
