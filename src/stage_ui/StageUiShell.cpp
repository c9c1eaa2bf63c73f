#include "stage_ui/StageUiShell.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

class StageScreenServices : public StageScreenPort {
public:
    void SetFixScale(bool value) override { UI_ThreeMatch::isFixScale = value; }
};

}  // namespace

void RegisterStageUiWithShell() {
    Port<StageScreenPort>::Set(std::make_shared<StageScreenServices>());
    AddThreematchPart([](GameManager& root) {
        engine::GameObject* hud = engine::GameObject::Create("UI_ThreeMatch");
        root.m_UIRootInfo.push_back(hud->AddComponent<UI_ThreeMatch>());
    });
}
