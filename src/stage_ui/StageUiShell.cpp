#include "stage_ui/StageUiShell.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/UITools.h"
#include "match/ports/IStageHud.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/StageHudPort.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

class StageScreenServices : public StageScreenPort {
public:
    void SetFixScale(bool value) override { UI_ThreeMatch::isFixScale = value; }
};

}  // namespace

void RegisterStageUiWithShell() {
    Port<StageScreenPort>::Set(std::make_shared<StageScreenServices>());
    IStageHud::Set(std::make_shared<StageHudPort>());
    AddThreematchPart([](GameManager& root) {
        // Under the scene's UI root, so its camera draws the HUD's widgets.
        engine::GameObject* uiRoot = engine::GameObject::Find("UI Root");
        engine::GameObject* hud = uiRoot != nullptr
                                      ? engine::UITools::AddChild(*uiRoot, "UI_ThreeMatch")
                                      : engine::GameObject::Create("UI_ThreeMatch");
        root.m_UIRootInfo.push_back(hud->AddComponent<UI_ThreeMatch>());
    });
}
