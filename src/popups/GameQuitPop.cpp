/*
 * Builds a window with two buttons and connects each to its outcome: saving and ending the
 * program, or sliding the popup away. Awake has to run before Init, because Init writes its texts
 * into the labels Awake created.
 */
#include "popups/GameQuitPop.h"

#include <string>

#include "data/SecurityPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "popups/Parent_Pop.h"
#include "stage_ui/PopupWidgets.h"

void GameQuitPop::Awake() {
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {560, 460});
    title = PopupWidgets::AddTitle(self, "title", 48, 170);
    info = PopupWidgets::AddText(self, "info", 34, {0, 40});
    info->SetMaxWidth(480);
    quit =
        PopupWidgets::AddCaptionButton(self, "GameQuit", "frame_orange", {200, 96}, {-110, -140});
    keepgame =
        PopupWidgets::AddCaptionButton(self, "KeepPlay", "frame_green", {200, 96}, {110, -140});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        // Buttons are told apart by object name, so these strings must match the names passed to
        // AddCaptionButton above.
        if (name == "GameQuit") GameQuit();
        if (name == "KeepPlay") KeepPlay();
    });
}

void GameQuitPop::Init() {
    title->SetText(PopupWidgets::Text(35));
    info->SetText(PopupWidgets::Text(36));
    quit->SetText(PopupWidgets::Text(37));
    keepgame->SetText(PopupWidgets::Text(38));
}

void GameQuitPop::GameQuit() {
    // Saving comes first so that values still unsaved are written before the program ends.
    SecurityPlayerPrefs::Save();
    engine::Engine::Quit(0);
}

void GameQuitPop::KeepPlay() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}
