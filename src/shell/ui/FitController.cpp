/*
 * Chooses once, in Awake, which screen side the UIRoot is fitted to.
 */
#include "shell/ui/FitController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/view/Screen.h"

void FitController::Awake() {
    uiroot = gameObject().GetComponent<engine::UIRoot>();
    if (uiroot == nullptr) return;
    const float shape =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    bool fitHeight = false;
    for (const engine::Vector2& ratio : m_ListPPI_Ratio) {
        // Equal ratios divide to the same float, so a listed 16 : 9 matches 1920 x 1080.
        if (shape == ratio.x / ratio.y) fitHeight = true;
    }
    uiroot->SetFit(!fitHeight, fitHeight);
}
