#pragma once

#include <SDL.h>

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Component;
class GameObject;
class Renderer;

// Reads the SDL event queue in the Input phase (it is the one reader of that queue) and
// turns it into pointer events on objects, the frame's keyboard and mouse state (Input),
// back-key events and application pause and resume. Actions queued by code (the test
// driver) go through the same path right after the SDL events of the frame. Pointer
// points are hit-tested through HitTest, in the render system's draw order.
//
// A press goes to the front-most collider under it; moving past the drag threshold starts
// a drag on the nearest drag handler of the pressed object or its parents; the release
// goes to the pressed object, and is a click when it happens over that object, without a
// handler having dragged, within the click threshold of the press point. Enter and exit
// follow the object under each pointer; a finger leaves when it is lifted.
//
// One at a time: the latest one made is Current().
class InputSystem {
public:
    enum class PointerPhase { Down, Move, Up };

    // The renderer maps window pixels to logical ones and hears window size changes; it
    // may be null when nothing is drawn.
    explicit InputSystem(Renderer* renderer = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    void QueuePointer(PointerPhase phase, Vector2 screen, int pointerId = PointerEvent::kMouse,
                      int button = SDL_BUTTON_LEFT);
    void QueueKey(SDL_Keycode key, bool down);
    void QueuePause(bool paused);

    // Called when the back key goes down, in the order added.
    int AddBackListener(std::function<void()> listener);
    void RemoveBackListener(int id);

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    float clickThreshold() const { return clickThreshold_; }
    void SetClickThreshold(float pixels) { clickThreshold_ = pixels; }

    GameObject* pressed(int pointerId = PointerEvent::kMouse) const;
    GameObject* hovered(int pointerId = PointerEvent::kMouse) const;
    bool paused() const { return paused_; }

    // What the Input phase runs.
    void ProcessFrame();

private:
    struct Action {
        enum class Kind { Pointer, Key, Pause } kind = Kind::Pointer;
        PointerPhase phase = PointerPhase::Move;
        Vector2 position;
        int pointerId = PointerEvent::kMouse;
        int button = SDL_BUTTON_LEFT;
        SDL_Keycode key = SDLK_UNKNOWN;
        bool flag = false;
    };
    struct Pointer {
        int id = PointerEvent::kMouse;
        Vector2 position;
        Vector2 pressPosition;
        bool down = false;
        int button = SDL_BUTTON_LEFT;
        float travel = 0;
        bool dragging = false;
        Ref<GameObject> pressed;
        Ref<GameObject> hovered;
        Ref<Component> dragTarget;
        const Camera* camera = nullptr;
    };

    void PollSdl();
    void HandleSdl(const SDL_Event& event);
    void Apply(const Action& action);
    Vector2 WindowToScreen(Vector2 window) const;
    Vector2 FingerToScreen(float x, float y) const;
    int FingerPointer(SDL_FingerID finger);

    Pointer& PointerFor(int id);
    const Pointer* FindPointer(int id) const;
    void PointerDown(int id, Vector2 position, int button);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position, int button);
    void UpdateHover(Pointer& pointer, const std::optional<PointerHit>& hit);
    PointerEvent MakeEvent(const Pointer& pointer, GameObject* current, Vector2 delta) const;
    void KeyChanged(SDL_Keycode key, bool down, bool repeat);
    void SetPaused(bool paused);

    Renderer* renderer_;
    HitTest hitTest_;
    std::vector<Action> queue_;
    std::vector<Pointer> pointers_;
    std::vector<std::pair<int, std::function<void()>>> backListeners_;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int nextBackListener_ = 1;
    float dragThreshold_ = 8;
    float clickThreshold_ = 40;
    bool paused_ = false;
    bool minimised_ = false;
    bool focusLost_ = false;
    int systemId_ = 0;
};

}  // namespace engine
