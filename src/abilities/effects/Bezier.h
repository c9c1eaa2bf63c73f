#pragma once

#include "engine/base/Math.h"

// Curve formulas for pieces and rewards flying along arcs, and a cubic curve whose inner
// control points are handles relative to its ends.
class Bezier {
public:
    engine::Vector3 p0, p1, p2, p3;
    float ti = 0;

    Bezier() = default;
    Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3) {}

    template <class V>
    static V Bezier2(V Start, V Control, V End, float t) {
        const float u = 1 - t;
        return Start * (u * u) + Control * (2 * t * u) + End * (t * t);
    }
    template <class V>
    static V Bezier3(V s, V st, V et, V e, float t) {
        return s +
               (((st - s) * 3.0f) +
                ((s * 3.0f - st * 6.0f + et * 3.0f) + (e - s + st * 3.0f - et * 3.0f) * t) * t) *
                   t;
    }

    engine::Vector3 GetPointAtTime(float t);

private:
    void CheckConstant();
    void SetConstant();

    engine::Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};
