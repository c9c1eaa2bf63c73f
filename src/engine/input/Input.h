#pragma once

#include <SDL.h>

#include "engine/base/Math.h"

namespace engine {

// Keyboard, mouse and back-key state of the current frame, as the input system read it
// at the start of the frame. "Down" and "Up" hold for the frame the change happened in.
class Input {
public:
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);

    // SDL button numbers: SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Logical screen pixels, y down.
    static Vector2 mousePosition();
    // Wheel movement of this frame; y > 0 is away from the user.
    static Vector2 mouseScrollDelta();

    // The back key (Escape in a window) went down this frame.
    static bool backKeyDown();

    // Forgets everything (between tests).
    static void Reset();

private:
    friend class InputSystem;

    static void BeginFrame();
    static void SetKey(SDL_Keycode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position);
    static void AddScroll(Vector2 delta);
    static void MarkBack();
};

}  // namespace engine
