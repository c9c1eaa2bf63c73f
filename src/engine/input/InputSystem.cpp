/*
 * Collects SDL events and queued actions once a frame and feeds both into the same pointer, key
 * and pause methods. Each pointer, the mouse or a finger, has a record that lives from its first
 * event, and presses, drags, clicks and hover are worked out from that record. A press fixes the
 * pressed object and drag target, moves update hover and the travelled distance, and the release
 * uses all of these to choose the closing events before clearing them. Handlers run in the middle
 * of these steps, so the order in which the record is updated decides what they see.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

InputSystem*& CurrentSystem() {
    // Returned by reference so that the constructor and destructor can assign it.
    static InputSystem* current = nullptr;
    return current;
}

bool Live(Component* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    // A component that is not a Behaviour has no enabled state to ask for here and counts as live.
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Calls `call` on every live handler of the object; handlers switched off by an earlier one
// are skipped.
template <class Handler, class Call>
void Dispatch(GameObject* object, const char* what, Call call) {
    if (object == nullptr) return;
    for (Component* component : object->GetComponents<Component>()) {
        // The handler interfaces are not related to Component, so this casts across the object's
        // actual type; null means it does not implement the interface.
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler == nullptr || !Live(component)) continue;
        Guarded(what, [&] { call(*handler); });
    }
}

// The nearest component taking drags, from the object up through its parents.
Component* FindDragTarget(GameObject* object) {
    for (; object != nullptr; object = object->parent()) {
        // An inactive object is passed over, but the search still goes on to its parents.
        if (!object->activeInHierarchy()) continue;
        for (Component* component : object->GetComponents<Component>()) {
            auto* handler = dynamic_cast<IDragHandler*>(component);
            // WantsDrag is asked only here, at the press. A PointerListener without drag functions
            // declines, which lets a parent take the drag instead.
            if (handler != nullptr && Live(component) && handler->WantsDrag()) return component;
        }
    }
    return nullptr;
}

template <class Call>
void DragCall(const Ref<Component>& target, const char* what, Call call) {
    // The reference is resolved for every call, so a target that has become null or been disabled
    // since the press gets no further drag events.
    Component* component = target.get();
    if (component == nullptr || !Live(component)) return;
    if (auto* handler = dynamic_cast<IDragHandler*>(component))
        Guarded(what, [&] { call(*handler); });
}

}  // namespace

InputSystem::InputSystem(Renderer* renderer) : renderer_(renderer) {
    // The callback holds `this`, so it has to be removed before the object goes away; the
    // destructor does that.
    systemId_ = Engine::AddSystem(FramePhase::Input, [this] { ProcessFrame(); });
    CurrentSystem() = this;
}

InputSystem::~InputSystem() {
    Engine::RemoveSystem(systemId_);
    // Destroying an older system leaves a newer one current. Destroying the current one leaves
    // none, even if an older one still exists.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

InputSystem* InputSystem::Current() {
    return CurrentSystem();
}

void InputSystem::QueuePointer(PointerPhase phase, Vector2 screen, int pointerId, int button) {
    Action action;
    action.kind = Action::Kind::Pointer;
    action.phase = phase;
    action.position = screen;
    action.pointerId = pointerId;
    action.button = button;
    queue_.push_back(action);
}

void InputSystem::QueueKey(SDL_Keycode key, bool down) {
    Action action;
    action.kind = Action::Kind::Key;
    action.key = key;
    action.flag = down;
    queue_.push_back(action);
}

void InputSystem::QueuePause(bool paused) {
    Action action;
    action.kind = Action::Kind::Pause;
    action.flag = paused;
    queue_.push_back(action);
}

int InputSystem::AddBackListener(std::function<void()> listener) {
    backListeners_.emplace_back(nextBackListener_, std::move(listener));
    // Ids start at 1 and are not handed out again after a removal, so an old id cannot remove a
    // later listener.
    return nextBackListener_++;
}

void InputSystem::RemoveBackListener(int id) {
    std::erase_if(backListeners_, [id](const auto& entry) { return entry.first == id; });
}

GameObject* InputSystem::pressed(int pointerId) const {
    const Pointer* pointer = FindPointer(pointerId);
    // Still answers inside the up, end-drag and click handlers, since PointerUp clears `down`
    // after them.
    return pointer != nullptr && pointer->down ? pointer->pressed.get() : nullptr;
}

GameObject* InputSystem::hovered(int pointerId) const {
    const Pointer* pointer = FindPointer(pointerId);
    return pointer != nullptr ? pointer->hovered.get() : nullptr;
}

void InputSystem::ProcessFrame() {
    // Comes before both sources, since the SDL events and the queued actions record their changes
    // in Input for this frame.
    Input::BeginFrame();
    PollSdl();
    // Actions queued while these run wait for the next frame.
    const std::vector<Action> actions = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    queue_.clear();
    for (const Action& action : actions) Apply(action);
}

void InputSystem::PollSdl() {
    // Without SDL's event subsystem there is nothing to poll, yet queued actions still run.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The renderer hears the event first, because handling it may ask the renderer to map
        // window points.
        if (renderer_ != nullptr) renderer_->HandleEvent(event);
        HandleSdl(event);
    }
}

void InputSystem::HandleSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::Quit(0);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            KeyChanged(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse event. Fingers have their own cases below, so
            // without this check one touch would act as two pointers.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(PointerEvent::kMouse, WindowToScreen({static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 at = WindowToScreen(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(PointerEvent::kMouse, at, event.button.button);
            } else {
                PointerUp(PointerEvent::kMouse, at, event.button.button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            Vector2 delta{event.wheel.preciseX, event.wheel.preciseY};
            // SDL reports flipped scrolling with the opposite sign; a y of -1 becomes 1 here.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            Input::AddScroll(delta);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = FingerPointer(event.tfinger.fingerId);
            const Vector2 at = FingerToScreen(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                PointerDown(id, at, SDL_BUTTON_LEFT);
            } else if (event.type == SDL_FINGERMOTION) {
                PointerMove(id, at);
            } else {
                PointerUp(id, at, SDL_BUTTON_LEFT);
                // Comes after PointerUp, which needs the number. A later touch that reuses the SDL
                // id then gets a number of its own.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusLost_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusLost_ = false;
                    break;
                default:
                    // Leaves without reaching SetPaused, so that a resize or move of the window
                    // does not end a pause set by QueuePause or by entering the background.
                    return;
            }
            // Either reason is enough to pause. A window that is restored but has no focus yet
            // stays paused until the focus comes back.
            SetPaused(minimised_ || focusLost_);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        default:
            break;
    }
}

void InputSystem::Apply(const Action& action) {
    switch (action.kind) {
        case Action::Kind::Pointer:
            switch (action.phase) {
                case PointerPhase::Down:
                    PointerDown(action.pointerId, action.position, action.button);
                    break;
                case PointerPhase::Move:
                    PointerMove(action.pointerId, action.position);
                    break;
                case PointerPhase::Up:
                    PointerUp(action.pointerId, action.position, action.button);
                    break;
            }
            break;
        case Action::Kind::Key:
            KeyChanged(action.key, action.flag, false);
            break;
        case Action::Kind::Pause:
            SetPaused(action.flag);
            break;
    }
}

Vector2 InputSystem::WindowToScreen(Vector2 window) const {
    return renderer_ != nullptr ? renderer_->WindowToLogical(window) : window;
}

Vector2 InputSystem::FingerToScreen(float x, float y) const {
    if (renderer_ == nullptr || renderer_->Window() == nullptr) return {x, y};
    int width = 0, height = 0;
    SDL_GetWindowSize(renderer_->Window(), &width, &height);
    // Touch coordinates run from 0 to 1 across the window: (0.5, 0.25) in an 800 by 600 window is
    // window point (400, 150), which is then mapped to logical pixels.
    return WindowToScreen({x * static_cast<float>(width), y * static_cast<float>(height)});
}

int InputSystem::FingerPointer(SDL_FingerID finger) {
    if (const auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
    // The lowest number no finger down uses.
    int id = 0;
    while (FindPointer(id) != nullptr) ++id;
    // With fingers 0 and 1 down, lifting the first frees 0, and the next finger takes it. The
    // mouse's -1 is never handed out.
    fingers_.emplace(finger, id);
    return id;
}

InputSystem::Pointer& InputSystem::PointerFor(int id) {
    for (Pointer& pointer : pointers_)
        if (pointer.id == id) return pointer;
    // The returned reference points into the vector and holds only until a pointer is added or
    // erased.
    Pointer& added = pointers_.emplace_back();
    added.id = id;
    return added;
}

const InputSystem::Pointer* InputSystem::FindPointer(int id) const {
    for (const Pointer& pointer : pointers_)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

PointerEvent InputSystem::MakeEvent(const Pointer& pointer, GameObject* current,
                                    Vector2 delta) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.button = pointer.button;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = delta;
    // Null in events made before `down` is set or after it is cleared, such as the enter event of
    // a new touch and the exit event of a lifted finger.
    event.pressed = pointer.down ? pointer.pressed.get() : nullptr;
    event.current = current;
    event.camera = pointer.camera;
    event.dragging = pointer.dragging;
    return event;
}

void InputSystem::UpdateHover(Pointer& pointer, const std::optional<PointerHit>& hit) {
    GameObject* now = hit ? hit->object : nullptr;
    // Without a hit the last camera stays, so exit and drag events over empty space still carry
    // one.
    if (hit) pointer.camera = hit->camera;
    GameObject* before = pointer.hovered.get();
    if (now == before) return;
    // Stored before the handlers run, so hovered() already gives the new object inside them. Exit
    // and enter share one event, whose `current` is the new object, or null.
    pointer.hovered = Ref<GameObject>(now);
    const PointerEvent event = MakeEvent(pointer, now, {});
    Dispatch<IPointerHandler>(before, "OnPointerExit",
                              [&](IPointerHandler& h) { h.OnPointerExit(event); });
    Dispatch<IPointerHandler>(now, "OnPointerEnter",
                              [&](IPointerHandler& h) { h.OnPointerEnter(event); });
}

void InputSystem::PointerDown(int id, Vector2 position, int button) {
    if (id == PointerEvent::kMouse) {
        // Recorded before the check for a held press, so Input sees every mouse button although
        // only the first one drives pointer events.
        Input::SetMouseButton(button, true);
        Input::SetMousePosition(position);
    }
    Pointer& pointer = PointerFor(id);
    // Further buttons pressed while one is held do not start another press.
    if (pointer.down) return;
    const std::optional<PointerHit> hit = hitTest_.Raycast(position);
    pointer.position = position;
    // Hover is updated before the press, so a new touch sends enter before down.
    UpdateHover(pointer, hit);
    pointer.down = true;
    pointer.button = button;
    pointer.pressPosition = position;
    pointer.travel = 0;
    pointer.dragging = false;
    pointer.pressed = Ref<GameObject>(hit ? hit->object : nullptr);
    // Chosen once and kept until the release, even when the pointer leaves the object.
    pointer.dragTarget = Ref<Component>(FindDragTarget(pointer.pressed.get()));
    const PointerEvent event = MakeEvent(pointer, pointer.pressed.get(), {});
    Dispatch<IPointerHandler>(pointer.pressed.get(), "OnPointerDown",
                              [&](IPointerHandler& h) { h.OnPointerDown(event); });
    DragCall(pointer.dragTarget, "OnInitializePotentialDrag",
             [&](IDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void InputSystem::PointerMove(int id, Vector2 position) {
    if (id == PointerEvent::kMouse) Input::SetMousePosition(position);
    Pointer& pointer = PointerFor(id);
    // Used only while the pointer is down, when PointerDown has already set the previous position.
    const Vector2 delta = position - pointer.position;
    pointer.position = position;
    UpdateHover(pointer, hitTest_.Raycast(position));
    if (!pointer.down) return;
    // The farthest distance from the press point, not the current one: 50 pixels out and back
    // leaves 50, which rules out a click at the default threshold of 40.
    pointer.travel = std::max(pointer.travel, Vector2::Distance(position, pointer.pressPosition));
    // With the default threshold of 8, moves to 3, 6 and 9 pixels begin the drag at 9. That move
    // sends both OnBeginDrag and OnDrag with a delta of 3; the earlier 6 pixels show only in the
    // distance from pressPosition.
    if (!pointer.dragging && pointer.travel >= dragThreshold_) {
        pointer.dragging = true;
        const PointerEvent event = MakeEvent(pointer, pointer.hovered.get(), delta);
        DragCall(pointer.dragTarget, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(event); });
    }
    // A move without a change of position, such as the refresh at a release, sends no OnDrag.
    if (pointer.dragging && delta != Vector2{}) {
        const PointerEvent event = MakeEvent(pointer, pointer.hovered.get(), delta);
        DragCall(pointer.dragTarget, "OnDrag", [&](IDragHandler& h) { h.OnDrag(event); });
    }
}

void InputSystem::PointerUp(int id, Vector2 position, int button) {
    if (id == PointerEvent::kMouse) Input::SetMouseButton(button, false);
    Pointer* found = nullptr;
    for (Pointer& pointer : pointers_)
        if (pointer.id == id) found = &pointer;
    // Only the button that began the press can end it: clicking the right button while the left is
    // held leaves the left press going.
    if (found == nullptr || !found->down || found->button != button) return;
    // Also refreshes what is under the pointer: the scene may have changed since it moved.
    PointerMove(id, position);
    // Looked up again because PointerMove has run handlers. It may also have begun a drag, if the
    // release point itself is past the threshold.
    Pointer& pointer = PointerFor(id);
    GameObject* current = pointer.hovered.get();
    GameObject* pressedObject = pointer.pressed.get();
    // Built while `down` and `dragging` still hold, so the up, end-drag and click handlers all see
    // the pressed object.
    const PointerEvent event = MakeEvent(pointer, current, {});
    Dispatch<IPointerHandler>(pressedObject, "OnPointerUp",
                              [&](IPointerHandler& h) { h.OnPointerUp(event); });
    // Passing the drag threshold rules out a click only if a handler took the drag. At the default
    // thresholds, 20 pixels of travel still clicks on an object without a drag target. Worked out
    // before OnEndDrag, whose handler could change the target.
    const bool handlerDragged = pointer.dragging && pointer.dragTarget.get() != nullptr;
    if (pointer.dragging)
        DragCall(pointer.dragTarget, "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(event); });
    if (pressedObject != nullptr && current == pressedObject && !handlerDragged &&
        pointer.travel < clickThreshold_)
        Dispatch<IPointerHandler>(pressedObject, "OnPointerClick",
                                  [&](IPointerHandler& h) { h.OnPointerClick(event); });
    pointer.down = false;
    pointer.dragging = false;
    pointer.pressed = nullptr;
    pointer.dragTarget = nullptr;
    if (id != PointerEvent::kMouse) {
        // A lifted finger is over nothing, so its object gets an exit event before the record
        // goes. The mouse keeps its record and goes on hovering.
        UpdateHover(pointer, std::nullopt);
        std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
    }
}

void InputSystem::KeyChanged(SDL_Keycode key, bool down, bool repeat) {
    // Auto-repeat of a held key would otherwise call the back listeners again and again.
    if (repeat) return;
    Input::SetKey(key, down);
    if (!down || (key != SDLK_ESCAPE && key != SDLK_AC_BACK)) return;
    Input::MarkBack();
    // A listener may add or remove listeners.
    const auto listeners = backListeners_;
    // Running from the copy means that a listener removed by an earlier one is still called this
    // time, and one added now waits for the next press.
    for (const auto& [listenerId, listener] : listeners) Guarded("back key", listener);
}

void InputSystem::SetPaused(bool paused) {
    // Only changes are broadcast, so minimising and then losing focus pauses once.
    if (paused == paused_) return;
    paused_ = paused;
    Engine::BroadcastApplicationPause(paused);
}

}  // namespace engine
