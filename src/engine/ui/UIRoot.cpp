/*
 * Turns the fit flags and the screen size into one uniform local scale, recomputed on Awake, on
 * Update and at once when the flags change.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/view/Screen.h"

namespace engine {

int UIRoot::manualWidth() {
    return static_cast<int>(Screen::designSize().x);
}
int UIRoot::manualHeight() {
    return static_cast<int>(Screen::designSize().y);
}
int UIRoot::activeHeight() {
    return Screen::height();
}

void UIRoot::SetFit(bool fitWidth, bool fitHeight) {
    fitWidth_ = fitWidth;
    fitHeight_ = fitHeight;
    UpdateScale();
}

float UIRoot::spannedHeight() const {
    const float screenHeight = static_cast<float>(activeHeight());
    if (fitWidth_ == fitHeight_) return screenHeight;
    if (fitHeight_) return static_cast<float>(manualHeight());
    // With a design width of 1000 on a 2000 x 1000 screen, this gives 1000 * 1000 / 2000 = 500
    // units of height, so the width shows exactly 1000.
    return static_cast<float>(manualWidth()) * screenHeight / static_cast<float>(Screen::width());
}

void UIRoot::UpdateScale() {
    const float scale = 2.0f / spannedHeight();
    const Vector3 current = transform().localScale();
    if (current.x != scale || current.y != scale || current.z != scale)
        transform().SetLocalScale({scale, scale, scale});
}

}  // namespace engine
