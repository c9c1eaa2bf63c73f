/*
 * Holds the logical screen size and the design size in one shared state and derives the first from
 * the second for a given window. Changing the design size does not refit the screen; that takes
 * another FitOutput.
 */
#include "engine/view/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    int designWidth = 720;
    int designHeight = 1280;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
Vector2 Screen::size() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}

Vector2 Screen::designSize() {
    return {static_cast<float>(State().designWidth), static_cast<float>(State().designHeight)};
}

void Screen::SetDesignSize(int width, int height) {
    // The floor of one also keeps FitOutput from dividing by zero.
    State().designWidth = std::max(1, width);
    State().designHeight = std::max(1, height);
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    width = std::max(1, width);
    height = std::max(1, height);
    s.width = width;
    s.height = height;
}

// The design side that limits the fit is kept and the other grows. With 720 x 1280, a 1000 x 1000
// window gives 1280 x 1280, and a 1080 x 2400 one gives 720 x 1600. A window without area changes
// nothing.
void Screen::FitOutput(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return;
    const ScreenState& s = State();
    const double aspect = static_cast<double>(outputWidth) / outputHeight;
    const double designAspect = static_cast<double>(s.designWidth) / s.designHeight;
    if (aspect >= designAspect) {
        SetSize(static_cast<int>(std::lround(s.designHeight * aspect)), s.designHeight);
    } else {
        SetSize(s.designWidth, static_cast<int>(std::lround(s.designWidth / aspect)));
    }
}

void Screen::Reset() {
    SetDesignSize(720, 1280);
    SetSize(720, 1280);
}

}  // namespace engine
