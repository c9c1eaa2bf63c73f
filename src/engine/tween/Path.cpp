/*
 * Places points on a polyline or Catmull-Rom spline by distance travelled. The constructor samples
 * the curve once into a table of running lengths; ParameterAtDistance searches that table to turn
 * a share of the length into a spline parameter, which PointAtParameter maps to a segment for
 * SegmentPoint to evaluate. The waypoints and closed_ must be set before sampling starts, because
 * sampling already goes through those methods.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

Path::Path(std::vector<Vector3> waypoints, PathType type, int samplesPerSegment)
    : waypoints_(std::move(waypoints)), type_(type) {
    // An empty path keeps length 0, so the distance methods return before they touch the table or
    // segmentCount(), which would wrap round below zero.
    if (waypoints_.empty()) return;
    if (waypoints_.size() == 1) {
        arcTable_ = {0, 0};
        return;
    }
    closed_ = type_ == PathType::CatmullRom && waypoints_.size() > 2 &&
              waypoints_.front() == waypoints_.back();

    // Three waypoints at the default 20 samples give 40 steps and 41 table entries.
    const std::size_t samples =
        segmentCount() * static_cast<std::size_t>(std::max(1, samplesPerSegment));
    arcTable_.resize(samples + 1);
    arcTable_[0] = 0;
    Vector3 previous = waypoints_.front();
    // Summed in double so that the rounding of many short steps does not build up.
    double total = 0;
    for (std::size_t i = 1; i <= samples; ++i) {
        const Vector3 p = PointAtParameter(static_cast<float>(i) / static_cast<float>(samples));
        total += Vector3::Distance(previous, p);
        arcTable_[i] = static_cast<float>(total);
        previous = p;
    }
    length_ = arcTable_.back();
}

// The index may run one past either end. On the closed path A B C A, -1 gives C and 4 gives B.
Vector3 Path::Control(std::ptrdiff_t index) const {
    const auto n = static_cast<std::ptrdiff_t>(waypoints_.size());
    if (index >= 0 && index < n) return waypoints_[static_cast<std::size_t>(index)];
    // The last waypoint of a closed path repeats the first, so the neighbours wrap past it.
    if (closed_) return waypoints_[static_cast<std::size_t>(index < 0 ? n - 2 : 1)];
    // Open ends continue straight, so the curve leaves and enters its ends along the
    // first and last segments.
    if (index < 0) return waypoints_[0] * 2 - waypoints_[1];
    return waypoints_[static_cast<std::size_t>(n - 1)] * 2 -
           waypoints_[static_cast<std::size_t>(n - 2)];
}

Vector3 Path::SegmentPoint(std::size_t segment, float u) const {
    const Vector3 p1 = waypoints_[segment];
    const Vector3 p2 = waypoints_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::Lerp(p1, p2, u);
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vector3 p0 = Control(i - 1);
    const Vector3 p3 = Control(i + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vector3 Path::PointAtParameter(float t) const {
    if (waypoints_.empty()) return {};
    if (waypoints_.size() == 1 || t <= 0) return waypoints_.front();
    if (t >= 1) return waypoints_.back();
    const float scaled = t * static_cast<float>(segmentCount());
    // The min keeps a t just under 1, whose product may round up to the segment count, in the last
    // segment.
    const auto segment = std::min(static_cast<std::size_t>(scaled), segmentCount() - 1);
    return SegmentPoint(segment, scaled - static_cast<float>(segment));
}

// Finds the first sample at or beyond the target and interpolates from the one before it. With
// lengths 0, 4, 10, a distance of 0.7 aims at 7, halfway from 4 to 10, so the parameter is (1 +
// 0.5) / 2 = 0.75.
float Path::ParameterAtDistance(float normalisedDistance) const {
    if (length_ <= 0) return std::clamp(normalisedDistance, 0.0f, 1.0f);
    const float target = std::clamp(normalisedDistance, 0.0f, 1.0f) * length_;
    const auto upper = std::lower_bound(arcTable_.begin(), arcTable_.end(), target);
    if (upper == arcTable_.begin()) return 0;
    if (upper == arcTable_.end()) return 1;
    const auto index = static_cast<std::size_t>(upper - arcTable_.begin());
    const float before = arcTable_[index - 1];
    const float span = *upper - before;
    const float within = span > 0 ? (target - before) / span : 0;
    const auto steps = static_cast<float>(arcTable_.size() - 1);
    return (static_cast<float>(index - 1) + within) / steps;
}

Vector3 Path::PointAtDistance(float normalisedDistance) const {
    return PointAtParameter(ParameterAtDistance(normalisedDistance));
}

Vector3 Path::DirectionAtDistance(float normalisedDistance) const {
    if (length_ <= 0) return {};
    // A chord over a hundredth of a segment around the point, moved inwards at the ends.
    const float step = 0.01f / static_cast<float>(segmentCount());
    const float t = ParameterAtDistance(normalisedDistance);
    const float a = std::clamp(t - step / 2, 0.0f, 1.0f - step);
    return (PointAtParameter(a + step) - PointAtParameter(a)).normalized();
}

}  // namespace engine
