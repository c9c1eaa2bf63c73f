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

void UIRoot::UpdateScale() {
    const float scale = 2.0f / static_cast<float>(activeHeight());
    const Vector3 current = transform().localScale();
    if (current.x != scale || current.y != scale || current.z != scale)
        transform().SetLocalScale({scale, scale, scale});
}

}  // namespace engine
