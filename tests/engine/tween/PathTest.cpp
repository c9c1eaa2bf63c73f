/*
 * Checks Path, which turns waypoints into a line or Catmull-Rom spline that is sampled by share of
 * its length. The tests build small paths whose length and points are known from geometry, then
 * compare length, position and direction. Walking by distance is kept apart from walking by spline
 * parameter, since the two agree only when the segments are evenly long. Closed splines and paths
 * without any length have their own tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Path.h"

namespace engine {
namespace {

// The tolerance holds for each axis by itself, not for the distance between the points, and a
// failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The last point repeats the first, so the perimeter is 4 and the path ends where it began.
const std::vector<Vector3> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
// Unevenly spaced, so half the distance is not half the spline parameter.
const std::vector<Vector3> kUneven = {{0, 0}, {1, 0}, {3, 0}};

// The halfway point is the one at half the length, which need not be a waypoint: for kUneven it is
// 1.5 along, not the middle waypoint at 1.
struct PathCase {
    std::string name;
    std::vector<Vector3> waypoints;
    PathType type;
    float length;
    Vector3 halfway;
};

TEST(PathTest, LengthAndHalfwayPoint) {
    const std::vector<PathCase> cases = {
        {"straight linear", {{0, 0}, {1, 0}, {2, 0}}, PathType::Linear, 2, {1, 0}},
        {"straight spline", {{0, 0}, {1, 0}, {2, 0}}, PathType::CatmullRom, 2, {1, 0}},
        {"uneven linear", kUneven, PathType::Linear, 3, {1.5f, 0}},
        {"uneven spline", kUneven, PathType::CatmullRom, 3, {1.5f, 0}},
        {"square linear", kSquare, PathType::Linear, 4, {1, 1}},
        {"diagonal in depth", {{0, 0, 0}, {3, 4, 12}}, PathType::Linear, 13, {1.5f, 2, 6}},
    };
    // The expected values follow from the lengths. Half of the square's 4 units ends at the corner
    // (1, 1), and the diagonal measures sqrt(9 + 16 + 144) = 13.
    for (const PathCase& c : cases) {
        const Path path(c.waypoints, c.type);
        EXPECT_NEAR(path.length(), c.length, 1e-3f) << c.name;
        ExpectNear(path.PointAtDistance(0.5f), c.halfway, 2e-3f, c.name);
        ExpectNear(path.PointAtDistance(0), c.waypoints.front(), 1e-6f, c.name);
        ExpectNear(path.PointAtDistance(1), c.waypoints.back(), 1e-6f, c.name);
    }
}

TEST(PathTest, SplineIsWalkedAtConstantSpeed) {
    // A gentle wave with short and long segments, so the chords follow the curve.
    const std::vector<Vector3> wave = {{0, 0}, {1, 0.5f}, {4, 0}, {5, 0.5f}};
    const Path path(wave, PathType::CatmullRom);
    const Path finelySampled(wave, PathType::CatmullRom, 4000);
    // The default sampling must come within a thousandth of the length that 4000 samples give.
    EXPECT_NEAR(path.length(), finelySampled.length(), finelySampled.length() * 0.001f);
    const int steps = 20;
    const float expected = path.length() / steps;
    float walked = 0;
    for (int i = 0; i < steps; ++i) {
        // A step is the straight chord between two points, never longer than the curve between
        // them. On a gentle curve it stays within 1% of a twentieth of the length, and the sum may
        // fall slightly short.
        const float step = Vector3::Distance(path.PointAtDistance(float(i) / steps),
                                             path.PointAtDistance(float(i + 1) / steps));
        EXPECT_NEAR(step, expected, expected * 0.01f) << "step " << i;
        walked += step;
    }
    EXPECT_NEAR(walked, path.length(), path.length() * 0.005f);
}

TEST(PathTest, SplinePassesThroughItsWaypoints) {
    const std::vector<Vector3> points = {{0, 0}, {1, 2}, {2, 0}, {5, 1}};
    const Path path(points, PathType::CatmullRom);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The parameter counts segments, not distance: four points make three segments, so
        // waypoint i sits at i / 3 however long the segments are.
        ExpectNear(path.PointAtParameter(float(i) / 3), points[i], 1e-5f,
                   "waypoint " + std::to_string(i));
    }
}

TEST(PathTest, SplineWhoseEndsMeetClosesSmoothly) {
    std::vector<Vector3> circle;
    for (int i = 0; i <= 8; ++i) {
        // The modulo makes the ninth point identical to the first. Computing the sine of a full
        // turn in float would leave a small remainder, and the ends would not meet exactly.
        const float a = Mathf::PI * 2 * float(i % 8) / 8;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    const Path path(circle, PathType::CatmullRom);
    EXPECT_TRUE(path.closed());
    // A spline through eight points only comes close to a circle, hence 1%.
    EXPECT_NEAR(path.length(), 2 * Mathf::PI, 2 * Mathf::PI * 0.01f);
    // Leaving the start and arriving back run the same way: straight up at (1, 0).
    ExpectNear(path.DirectionAtDistance(0), {0, 1}, 0.01f, "start");
    ExpectNear(path.DirectionAtDistance(1), {0, 1}, 0.01f, "end");

    const Path open(kUneven, PathType::CatmullRom);
    EXPECT_FALSE(open.closed());
    // Meeting ends alone do not close a path: the linear square reports open.
    EXPECT_FALSE(Path(kSquare, PathType::Linear).closed());
    // 0.375 of 4 units is 1.5, the middle of the side that runs up.
    ExpectNear(Path(kSquare, PathType::Linear).DirectionAtDistance(0.375f), {0, 1}, 1e-5f,
               "second side");
}

// No points, one point and two equal points all have no length to divide a distance by. Each must
// give its point, or the origin, and a zero direction instead of NaN.
TEST(PathTest, DegeneratePathsStayPut) {
    const Path empty;
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.PointAtDistance(0.5f), Vector3{});

    const Path single({{2, 3}}, PathType::CatmullRom);
    EXPECT_EQ(single.length(), 0);
    EXPECT_EQ(single.PointAtDistance(0.7f), (Vector3{2, 3}));
    EXPECT_EQ(single.DirectionAtDistance(0.7f), Vector3{});

    const Path still({{1, 1}, {1, 1}}, PathType::Linear);
    EXPECT_EQ(still.PointAtDistance(0.5f), (Vector3{1, 1}));
    EXPECT_EQ(still.DirectionAtDistance(0.5f), Vector3{});
}

}  // namespace
}  // namespace engine
