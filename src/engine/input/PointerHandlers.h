#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Components that want pointer events implement these. Down, up, click, enter and exit go
// to the hit object's own components only.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // To the pressed object, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Released over the pressed object without being dragged away.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// Drags go to the nearest handler that wants them, starting at the pressed object and
// going up through its parents, so that the content of a scroll view drags the view.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual bool WantsDrag() const { return true; }
    // At the press, before it is known whether the pointer will move.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
