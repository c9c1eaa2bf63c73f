/*
 * Checks the outline that a fill method, origin, direction and amount produce in a unit square
 * whose y axis points down. Area measures how much of the square an outline covers, and Inside
 * tells on which side of the origin a small sweep lies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FillShape.h"

namespace engine {
namespace {

// Shoelace sum over the closed outline. The absolute value makes the winding irrelevant, and
// concave outlines such as a three-quarter sweep work too; an empty outline gives 0.
float Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Compares the side of each edge on which the point lies, so it needs a convex outline but accepts
// either winding. An empty outline reports true.
bool Inside(const std::vector<Vector2>& convex, Vector2 p) {
    int sign = 0;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vector2 a = convex[i], b = convex[(i + 1) % convex.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line, or an edge of no length, has no side to compare.
        if (std::fabs(cross) < 1e-6f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

TEST(FillShapeTest, RadialQuartersCoverTheirShareFromEveryOrigin) {
    // A quarter turn from the middle of an edge covers a quarter of the square, so here the area
    // equals the amount.
    for (FillOrigin origin :
         {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left})
        for (bool clockwise : {true, false})
            for (float amount : {0.25f, 0.5f, 0.75f})
                EXPECT_NEAR(
                    Area(FillShape::Polygon({FillMethod::Radial360, origin, clockwise, amount})),
                    amount, 1e-4f)
                    << static_cast<int>(origin) << " " << clockwise << " " << amount;
}

TEST(FillShapeTest, RadialSweepStartsAtItsOriginAndTurnsItsWay) {
    // The probes lie about 18 degrees to either side of the origin's axis, atan(0.1 / 0.3), well
    // within a tenth of a turn.
    const struct {
        FillOrigin origin;
        bool clockwise;
        Vector2 inside, outside;
    } cases[] = {
        {FillOrigin::Top, true, {0.6f, 0.2f}, {0.4f, 0.2f}},
        {FillOrigin::Top, false, {0.4f, 0.2f}, {0.6f, 0.2f}},
        {FillOrigin::Right, true, {0.8f, 0.6f}, {0.8f, 0.4f}},
        {FillOrigin::Bottom, true, {0.4f, 0.8f}, {0.6f, 0.8f}},
        {FillOrigin::Left, false, {0.2f, 0.6f}, {0.2f, 0.4f}},
    };
    for (const auto& c : cases) {
        const auto polygon =
            FillShape::Polygon({FillMethod::Radial360, c.origin, c.clockwise, 0.1f});
        EXPECT_TRUE(Inside(polygon, c.inside)) << static_cast<int>(c.origin) << " " << c.clockwise;
        EXPECT_FALSE(Inside(polygon, c.outside))
            << static_cast<int>(c.origin) << " " << c.clockwise;
    }
}

TEST(FillShapeTest, AmountsOutsideZeroToOneClamp) {
    for (FillMethod method :
         {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        EXPECT_TRUE(FillShape::Polygon({method, FillOrigin::Top, true, 0}).empty());
        EXPECT_TRUE(FillShape::Polygon({method, FillOrigin::Top, true, -2}).empty());
        EXPECT_NEAR(Area(FillShape::Polygon({method, FillOrigin::Top, true, 1.5f})), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
