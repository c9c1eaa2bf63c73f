/*
 * Classifies a movement by its larger component: from (0, 0) to (30, -20) with a threshold of 10
 * is Right.
 */
#include "engine/input/Swipe.h"

#include <cmath>

namespace engine {

SwipeDirection Swipe::Detect(Vector2 from, Vector2 to, float threshold) {
    const Vector2 d = to - from;
    if (d.magnitude() <= threshold) return SwipeDirection::None;
    if (std::fabs(d.x) >= std::fabs(d.y))
        return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return d.y > 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace engine
