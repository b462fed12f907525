#pragma once

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Bones, attachments and the
// skeleton itself are placed with it; y points up.

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translate * rotate (degrees, counter-clockwise) * scale.
    static Affine2 FromTRS(Vec2 t, float rotationDeg, Vec2 s) {
        float r = rotationDeg * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    // (A * B)(p) == A(B(p)).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec2 Translation() const { return {tx, ty}; }
    // Negative for a mirrored transform.
    float Determinant() const { return a * d - b * c; }
    // Angle of the transformed x axis, in degrees.
    float RotationDeg() const { return std::atan2(b, a) * kRadToDeg; }
};

}  // namespace engine
