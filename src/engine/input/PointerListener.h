#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class GameObject;

// Pointer events of one object handed to functions, for code that is not a component of
// its own. It takes drags only while a drag function is set.
class PointerListener : public Behaviour, public IPointerHandler, public IDragHandler {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    // The object's listener, added when it has none.
    static PointerListener& Get(GameObject& object);

    Handler onDown;
    Handler onUp;
    Handler onClick;
    Handler onEnter;
    Handler onExit;
    Handler onBeginDrag;
    Handler onDrag;
    Handler onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { Call(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Call(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Call(onClick, event); }
    void OnPointerEnter(const PointerEvent& event) override { Call(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Call(onExit, event); }
    bool WantsDrag() const override { return onBeginDrag || onDrag || onEndDrag; }
    void OnBeginDrag(const PointerEvent& event) override { Call(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Call(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Call(onEndDrag, event); }

private:
    static void Call(const Handler& handler, const PointerEvent& event) {
        if (handler) handler(event);
    }
};

}  // namespace engine
