#pragma once

#include "engine/base/Math.h"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    // A singular map (zero scale) inverts to the zero map rather than dividing by zero.
    Affine2D Inverse() const;
};

}  // namespace engine
