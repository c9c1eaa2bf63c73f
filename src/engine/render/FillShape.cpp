/*
 * Works out which part of a unit square a partial fill leaves visible. Polygon settles the empty
 * and full cases first, then cuts a box for straight fills or has Radial build a wedge from the
 * centre.
 */
#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine::FillShape {
namespace {

// Angles are in degrees, clockwise on screen from straight up.
Vector2 BoundaryPoint(float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::sin(rad), -std::cos(rad)};
    // Stretches the direction until its longer component reaches 0.5, which is the square's edge:
    // 45 degrees lands on the corner (1, 0).
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * t;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 90;
        case FillOrigin::Bottom:
            return 180;
        case FillOrigin::Left:
            return 270;
        case FillOrigin::Top:
            break;
    }
    return 0;
}

std::vector<Vector2> Radial(FillOrigin origin, bool clockwise, float amount) {
    const float sweep = 360.0f * amount;
    // A counter-clockwise sweep covers the same wedge as a clockwise one ending at its start.
    const float from = clockwise ? StartAngle(origin) : StartAngle(origin) - sweep;
    const float to = from + sweep;
    std::vector<Vector2> polygon{{0.5f, 0.5f}, BoundaryPoint(from)};
    // Corners of the square sit at 45 + 90k degrees.
    float corner = 45.0f + 90.0f * std::floor((from - 45.0f) / 90.0f + 1.0f);
    for (; corner < to; corner += 90.0f)
        if (corner > from) polygon.push_back(BoundaryPoint(corner));
    polygon.push_back(BoundaryPoint(to));
    return polygon;
}

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace

std::vector<Vector2> Polygon(const FillParams& fill) {
    const float a = Mathf::Clamp01(fill.amount);
    if (a <= 0) return {};
    if (a >= 1) return Box(0, 0, 1, 1);
    switch (fill.method) {
        case FillMethod::Horizontal:
            // The box grows from its origin: 0.25 from the right covers x 0.75 to 1.
            return fill.origin == FillOrigin::Right ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
        case FillMethod::Vertical:
            return fill.origin == FillOrigin::Top ? Box(0, 0, 1, a) : Box(0, 1 - a, 1, 1);
        case FillMethod::Radial360:
            return Radial(fill.origin, fill.clockwise, a);
    }
    return {};
}

}  // namespace engine::FillShape
