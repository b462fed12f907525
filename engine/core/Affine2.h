#pragma once

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Transforms, skeleton bones, sprites and
// UI rectangles all reach the screen through one of these; y points up.

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o) applies o first.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Translation() const { return {tx, ty}; }
    // Negative for a mirrored map.
    constexpr float Determinant() const { return a * d - b * c; }
    // Angle of the mapped x axis, in degrees.
    float RotationDeg() const { return std::atan2(b, a) * kRadToDeg; }
    // A singular map inverts to the identity rather than to infinities.
    Affine2 Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        // Most placements are not turned; cos 0 and sin 0 are exactly 1 and 0.
        float cs = 1, sn = 0;
        if (degrees != 0) {
            const float r = degrees * kDegToRad;
            cs = std::cos(r);
            sn = std::sin(r);
        }
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate * Rotate (degrees, counter-clockwise) * Scale, the order a transform applies them in.
    static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        // Most placements are not turned; cos 0 and sin 0 are exactly 1 and 0.
        float cs = 1, sn = 0;
        if (degrees != 0) {
            const float r = degrees * kDegToRad;
            cs = std::cos(r);
            sn = std::sin(r);
        }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

}  // namespace engine
