#pragma once

// Easing curves: how a tween's progress through its duration maps to progress along its path.
// Every curve starts at 0 and ends at 1; out-back overshoots past 1 on its way.

#include <cmath>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,
    OutCirc,
};

// The default of every tween that is given no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace ease_detail {
constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.14159265f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace ease_detail

// t in [0, 1]; values outside are clamped. Inline: every running tween eases every frame.
inline float EaseValue(Ease ease, float t) {
    using namespace ease_detail;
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
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            float u = t - 1;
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
