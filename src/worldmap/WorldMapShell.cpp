#include "worldmap/WorldMapShell.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/UI_WorldMap.h"

namespace {

class WorldMapServices : public WorldMapPort {
public:
    void StageListInit() override { StageItemManager::Instance().Init(); }
    int TotalnowStage() override { return StageItemManager::Instance().TotalnowStage; }
    void SetNowPlayStage(int stage) override { StageItemManager::Instance().nowplaystage = stage; }
    void SetNextPlayChk(bool value) override { StageItemManager::Instance().nextplaychk = value; }
    void CheckOnMove() override { StageItemManager::Instance().CheckOnMove(); }
};

}  // namespace

void RegisterWorldMapWithShell() {
    Port<WorldMapPort>::Set(std::make_shared<WorldMapServices>());
    AddThreematchPart([](GameManager& root) {
        engine::GameObject* map = engine::GameObject::Create("UI_WorldMap");
        root.m_UIRootInfo.push_back(map->AddComponent<UI_WorldMap>());
        engine::GameObject* carport = engine::GameObject::Create("UI_CarPort");
        root.m_UIRootInfo.push_back(carport->AddComponent<UI_CarPort>());
    });
}
