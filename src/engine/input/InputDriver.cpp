/*
 * Turns scripted taps, drags, key presses and pauses into entries on the current InputSystem's
 * queue, then steps the engine so that its Input phase applies them. Tap and Drag are built from
 * Press, MoveTo and Release, which share one queueing helper. With no current system an action
 * logs an error and steps no frame.
 */
#include "engine/input/InputDriver.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"

namespace engine {
namespace {

InputSystem* System() {
    InputSystem* system = InputSystem::Current();
    if (system == nullptr) Log::Error("[Input] no input system to drive");
    return system;
}

void Queue(InputSystem::PointerPhase phase, Vector2 screen, int pointerId) {
    if (InputSystem* system = System()) {
        system->QueuePointer(phase, screen, pointerId);
        Engine::Step();
    }
}

}  // namespace

std::optional<Vector2> InputDriver::ScreenPointOf(const GameObject& object) {
    const Camera* camera = Camera::ForLayer(object.layer());
    if (camera == nullptr) return std::nullopt;
    Vector3 world = object.transform().position();
    if (const auto* collider = object.GetComponent<BoxCollider2D>()) {
        // The rect is in the object's own space, so its centre goes through the transform: x -10
        // with width 40 gives local x 10.
        const Rect box = collider->localRect();
        world = object.transform().TransformPoint(
            {box.x + box.width * 0.5f, box.y + box.height * 0.5f, 0});
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
}

bool InputDriver::Tap(std::string_view nameOrPath) {
    const GameObject* object = GameObject::Find(nameOrPath);
    if (object == nullptr) {
        Log::Error("[Input] cannot tap " + std::string(nameOrPath) + ": no such active object");
        return false;
    }
    return Tap(*object);
}

bool InputDriver::Tap(const GameObject& object) {
    InputSystem* system = System();
    if (system == nullptr) return false;
    if (!object.activeInHierarchy()) {
        Log::Error("[Input] cannot tap " + object.name() + ": it is inactive");
        return false;
    }
    const std::optional<Vector2> point = ScreenPointOf(object);
    if (!point) {
        Log::Error("[Input] cannot tap " + object.name() + ": no camera draws its layer");
        return false;
    }
    Press(*point);
    // Read between the two steps, because the release clears the pressed object. The match is
    // exact, so a press that lands on a child counts as missed.
    const GameObject* pressed = system->pressed();
    const bool reached = pressed == &object;
    if (!reached)
        Log::Warning("[Input] tap on " + object.name() + " went to " +
                     (pressed != nullptr ? pressed->name() : std::string("nothing")));
    // Released even after a miss; a mouse left down would make the next Press be ignored.
    Release(*point);
    return reached;
}

void InputDriver::Press(Vector2 screen, int pointerId) {
    Queue(InputSystem::PointerPhase::Down, screen, pointerId);
}

void InputDriver::MoveTo(Vector2 screen, int pointerId) {
    Queue(InputSystem::PointerPhase::Move, screen, pointerId);
}

void InputDriver::Release(Vector2 screen, int pointerId) {
    Queue(InputSystem::PointerPhase::Up, screen, pointerId);
}

void InputDriver::Drag(Vector2 from, Vector2 to, int moves, int pointerId) {
    // At least one move, which avoids dividing by zero below and makes the pointer reach `to`
    // before the release. From x 0 to 60 in 6 moves it visits 10, 20 and so on to 60, taking 8
    // frames with the press and release.
    moves = std::max(moves, 1);
    Press(from, pointerId);
    for (int i = 1; i <= moves; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)),
               pointerId);
    Release(to, pointerId);
}

void InputDriver::PressBack() {
    if (InputSystem* system = System()) {
        // Both changes land in the same frame; back listeners run on the down one.
        system->QueueKey(SDLK_ESCAPE, true);
        system->QueueKey(SDLK_ESCAPE, false);
        Engine::Step();
    }
}

void InputDriver::Pause() {
    if (InputSystem* system = System()) {
        system->QueuePause(true);
        Engine::Step();
    }
}

void InputDriver::Resume() {
    if (InputSystem* system = System()) {
        system->QueuePause(false);
        Engine::Step();
    }
}

}  // namespace engine
