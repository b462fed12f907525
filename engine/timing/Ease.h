#pragma once

// Easing curves: how a tween's progress through its duration maps to progress along its path.
// Every curve starts at 0 and ends at 1; out-back overshoots past 1 on its way.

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

// t in [0, 1]; values outside are clamped.
float EaseValue(Ease ease, float t);

}  // namespace engine
