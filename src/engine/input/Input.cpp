/*
 * Keeps keyboard, mouse and back state in one static object that the setters write and the queries
 * read. Held states last until a release, whereas down and up edges, scroll and the back flag
 * gather until BeginFrame clears them. BeginFrame must therefore run before a frame's events are
 * fed in, or their edges would be lost.
 */
#include "engine/input/Input.h"

#include <array>
#include <unordered_set>

namespace engine {
namespace {

constexpr int kButtons = 8;

struct InputState {
    std::unordered_set<SDL_Keycode> held, down, up;
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mouse;
    Vector2 scroll;
    bool back = false;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

}  // namespace

bool Input::GetKey(SDL_Keycode key) {
    return State().held.contains(key);
}
bool Input::GetKeyDown(SDL_Keycode key) {
    return State().down.contains(key);
}
bool Input::GetKeyUp(SDL_Keycode key) {
    return State().up.contains(key);
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttonUp[button];
}

Vector2 Input::mousePosition() {
    return State().mouse;
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}
bool Input::backKeyDown() {
    return State().back;
}

void Input::Reset() {
    // Held keys are dropped without an up edge, and their later release gives none either.
    State() = InputState{};
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.clear();
    s.up.clear();
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.scroll = {};
    s.back = false;
}

void Input::SetKey(SDL_Keycode key, bool down) {
    InputState& s = State();
    if (down) {
        // Only a real change makes an edge, so repeated presses of a held key add nothing. A press
        // and release within one frame leave the key in both down and up.
        if (s.held.insert(key).second) s.down.insert(key);
    } else if (s.held.erase(key) > 0) {
        s.up.insert(key);
    }
}

void Input::SetMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    InputState& s = State();
    if (down && !s.buttonHeld[button]) s.buttonDown[button] = true;
    if (!down && s.buttonHeld[button]) s.buttonUp[button] = true;
    s.buttonHeld[button] = down;
}

void Input::SetMousePosition(Vector2 position) {
    State().mouse = position;
}
void Input::AddScroll(Vector2 delta) {
    // Several events in one frame add up: (0, 1) and (0, 2) give (0, 3).
    State().scroll += delta;
}
void Input::MarkBack() {
    State().back = true;
}

}  // namespace engine
