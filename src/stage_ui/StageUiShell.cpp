#include "stage_ui/StageUiShell.h"

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITools.h"
#include "match/ports/IStageBanners.h"
#include "match/ports/IStageHud.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/StageBanners.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

// The title screen sets the flag before any HUD exists, so the flag's owner is the class.
class StageScreenServices : public StageScreenPort {
public:
    void SetFixScale(bool value) override { UI_ThreeMatch::isFixScale = value; }
};

}  // namespace

void RegisterStageUiWithShell() {
    static StageScreenServices fixScale;
    engine::Port<StageScreenPort>::RegisterForProgram(fixScale);
    AddThreematchPart([](GameManager& root) {
        // Under the scene's UI root, so its camera draws the HUD's widgets.
        engine::GameObject* uiRoot = engine::GameObject::Find("UI Root");
        engine::GameObject* hud = uiRoot != nullptr
                                      ? engine::UITools::AddChild(*uiRoot, "UI_ThreeMatch")
                                      : engine::GameObject::Create("UI_ThreeMatch");
        auto* screen = hud->AddComponent<UI_ThreeMatch>();
        screen->m_HudPort = engine::Port<IStageHud>::Register(*screen);
        auto* banners =
            engine::UITools::AddChild(*hud, "StageBanners")->AddComponent<StageBanners>();
        banners->m_Port = engine::Port<IStageBanners>::Register(*banners);
        root.m_UIRootInfo.push_back(screen);
    });
}
