#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class GameObject;

// Drives the current InputSystem the way a person would, for tests and scripted runs.
// Every action is queued as device input and takes one frame: the call runs
// Engine::Step() once after queueing, so the effect is visible when it returns. Nothing
// bypasses hit testing: a tap on a covered object lands on what covers it.
class InputDriver {
public:
    // Presses and releases the mouse on the centre of the object's collider (one frame
    // each). False, logged, when the object is missing, off every camera, or covered so
    // that the press went to another object.
    static bool Tap(std::string_view nameOrPath);
    static bool Tap(const GameObject& object);

    static void Press(Vector2 screen, int pointerId = PointerEvent::kMouse);
    static void MoveTo(Vector2 screen, int pointerId = PointerEvent::kMouse);
    static void Release(Vector2 screen, int pointerId = PointerEvent::kMouse);
    // Press at `from`, `moves` frames of even steps to `to`, release there.
    static void Drag(Vector2 from, Vector2 to, int moves = 6, int pointerId = PointerEvent::kMouse);

    static void PressBack();
    static void Pause();
    static void Resume();

    // The screen point of the centre of the object's collider (or of the object when it has
    // none), through the front-most camera that draws its layer.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);
};

}  // namespace engine
