/*
 * Evaluates a cubic curve from cached coefficients, rebuilt only when a point has moved.
 */
#include "abilities/effects/Bezier.h"

namespace {

// Squared distance: 1e-10 means a move of 0.00001.
bool Moved(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f;
}

}  // namespace

engine::Vector3 Bezier::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
            Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void Bezier::CheckConstant() {
    if (Moved(p0, b0) || Moved(p1, b1) || Moved(p2, b2) || Moved(p3, b3)) {
        SetConstant();
        b0 = p0, b1 = p1, b2 = p2, b3 = p3;
    }
}

// The inner points are p0 + p1 and p3 + p2. For 0, 1, -1, 4: c = 3, b = 3, a = -2, which sum to p3
// at t = 1.
void Bezier::SetConstant() {
    const engine::Vector3 c = p1 * 3.0f;
    const engine::Vector3 b = ((p3 + p2) - (p0 + p1)) * 3.0f - c;
    const engine::Vector3 a = p3 - p0 - c - b;
    Cx = c.x, Cy = c.y, Cz = c.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Ax = a.x, Ay = a.y, Az = a.z;
}
