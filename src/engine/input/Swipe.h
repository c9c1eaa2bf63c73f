#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class SwipeDirection { None, Up, Down, Left, Right };

class Swipe {
public:
    // The direction from `from` to `to` (screen points, y down: Up is toward the top of the
    // screen) once they are more than `threshold` apart; the longer axis decides, a tie
    // goes to the horizontal.
    static SwipeDirection Detect(Vector2 from, Vector2 to, float threshold);
};

}  // namespace engine
