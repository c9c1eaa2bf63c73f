#pragma once

#include "engine/core/Ref.h"

namespace engine {

class UIWidget;

// Where one edge of a widget is held: a point across the screen (the view of the camera
// that draws the widget) or across another widget, plus an offset in the units of the
// widget's parent (pixels under a UIRoot).
struct UIAnchor {
    enum class Kind { None, Screen, Widget };

    Kind kind = Kind::None;
    Ref<UIWidget> widget;
    // 0 the target's left (bottom) edge, 1 its right (top) edge, 0.5 its centre.
    float relative = 0;
    float absolute = 0;

    bool enabled() const { return kind != Kind::None; }

    static UIAnchor ToScreen(float relative, float absolute = 0) {
        return {Kind::Screen, {}, relative, absolute};
    }
    static UIAnchor ToWidget(UIWidget& target, float relative, float absolute = 0) {
        return {Kind::Widget, Ref<UIWidget>(&target), relative, absolute};
    }
};

}  // namespace engine
