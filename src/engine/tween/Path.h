#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through waypoints. The spline parameter t runs 0..1 with an equal share per
// segment; distances are normalised arc length, walked at constant speed through a
// look-up table of sampled lengths.
class Path {
public:
    static constexpr int kDefaultSamplesPerSegment = 20;

    Path() = default;
    explicit Path(std::vector<Vector3> waypoints, PathType type = PathType::CatmullRom,
                  int samplesPerSegment = kDefaultSamplesPerSegment);

    const std::vector<Vector3>& waypoints() const { return waypoints_; }
    PathType type() const { return type_; }
    // A Catmull-Rom path whose first and last waypoints coincide closes smoothly.
    bool closed() const { return closed_; }
    float length() const { return length_; }

    Vector3 PointAtParameter(float t) const;
    // Position at a normalised distance (0 = start, 1 = end), clamped to the path.
    Vector3 PointAtDistance(float normalisedDistance) const;
    // Unit direction of travel at a normalised distance; zero on a path of no length.
    Vector3 DirectionAtDistance(float normalisedDistance) const;
    // Spline parameter at a normalised distance.
    float ParameterAtDistance(float normalisedDistance) const;

private:
    std::size_t segmentCount() const { return waypoints_.size() - 1; }
    Vector3 SegmentPoint(std::size_t segment, float u) const;
    Vector3 Control(std::ptrdiff_t index) const;

    std::vector<Vector3> waypoints_;
    PathType type_ = PathType::CatmullRom;
    bool closed_ = false;
    float length_ = 0;
    // Cumulative arc length at evenly spaced parameters, from 0 to length_.
    std::vector<float> arcTable_;
};

}  // namespace engine
