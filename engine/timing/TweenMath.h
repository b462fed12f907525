#pragma once

// Arithmetic the tweens need on every value type they animate. The interpolation lands exactly on
// its ends at 0 and 1, so a finished tween leaves its end value untouched by rounding.

#include <cmath>

#include "engine/core/Math.h"

namespace engine::tweenmath {

inline float Mix(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Span(float a, float b) { return std::fabs(b - a); }
inline float Span(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline float Span(Vec3 a, Vec3 b) { return (b - a).Length(); }
inline float Span(Color a, Color b) {
    float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

inline float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
inline float Axis(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace engine::tweenmath
