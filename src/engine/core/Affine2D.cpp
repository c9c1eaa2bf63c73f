/*
 * Builds, combines and inverts 2D affine maps held as two column vectors and a translation.
 */
#include "engine/core/Affine2D.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::TRS(Vector2 translation, float degrees, Vector2 scale) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

// The right-hand map is applied first, so a parent's map goes on the left.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float determinant = a * d - b * c;
    if (std::fabs(determinant) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / determinant;
    const float ib = -b / determinant;
    const float ic = -c / determinant;
    const float id = a / determinant;
    // The inverse linear part also acts on the negated translation: x' = 2x + 6 inverts to x =
    // 0.5x' - 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
