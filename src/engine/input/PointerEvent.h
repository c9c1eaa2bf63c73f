#pragma once

#include "engine/base/Math.h"

namespace engine {

class Camera;
class GameObject;

// One pointer happening, as handlers receive it. Positions are logical screen pixels (top-
// left origin, y down).
struct PointerEvent {
    static constexpr int kMouse = -1;

    // kMouse, or the number of a finger (0 for the first one down).
    int pointerId = kMouse;
    // SDL mouse button (1 left); fingers count as the left button.
    int button = 1;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the pointer's previous event.
    Vector2 delta;
    // The object the press went to, and the object under the pointer now.
    GameObject* pressed = nullptr;
    GameObject* current = nullptr;
    // The camera `current` (else `pressed`) was hit through.
    const Camera* camera = nullptr;
    bool dragging = false;
};

}  // namespace engine
