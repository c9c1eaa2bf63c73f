#include "worldmap/WorldMapShell.h"

#include <string>
#include <string_view>

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/SoundManager.h"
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
    // The placeholder stage grid does not scroll: there are no cells to re-check.
    void CheckOnMove() override {}
    // The world map screen has no HUD parts that start-up sets up yet.
    void WorldMapUIInit() override {}
    void HideADFreeButton() override {}
};

// Stage cells shown until the scrolling stage list exists.
constexpr int kPlaceholderStages = 10;
constexpr const char* kStagePrefix = "Stage_";

// Starts stage `number` (1-based) when it is open, as a stage cell click does.
void StartStage(int number) {
    GameManager* root = GameManager::Instance;
    StageItemManager& stages = StageItemManager::Instance();
    const int index = number - 1;
    if (root == nullptr || index < 0 || index > stages.TotalnowStage) return;
    SoundManager::Instance().PlayEffect("play_click", false, 1.0f);
    stages.nowplaystage = index;
    if (index == stages.TotalnowStage) stages.nextplaychk = true;
    root->SetGameState(GAMESTATE::ThreeMatch);
    root->GameStart(number);
}

void OnStageButton(const std::string& name) {
    const std::string_view prefix = kStagePrefix;
    if (!name.starts_with(prefix)) return;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return;
    StartStage(std::stoi(digits));
}

// The world-map screen: backdrop, title and a grid of the first stages.
void BuildWorldMapScreen(engine::GameObject& map) {
    engine::UISprite* backdrop =
        engine::UITools::AddSprite(map, "Background", "bg_green", {2400, 2400}, 0);
    backdrop->SetType(engine::UISpriteType::Sliced);
    backdrop->SetColor(engine::Color::FromBytes(150, 200, 160));
    engine::UISprite* board =
        engine::UITools::AddSprite(map, "Stage_board", "board_sky", {640, 820}, 1);
    board->SetType(engine::UISpriteType::Sliced);
    board->transform().SetLocalPosition({0, -60});

    engine::UILabel* title = engine::UITools::AddLabel(map, "Title", "World Map", 96, 2);
    title->SetBold(true);
    title->SetEffect(engine::TextEffect::Outline, engine::Color::FromBytes(20, 60, 36));
    title->transform().SetLocalPosition({0, 480});

    engine::GameObject* gridObject = engine::UITools::AddChild(map, "StageGrid");
    gridObject->transform().SetLocalPosition({0, -60});
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->SetMaxPerLine(2);
    grid->SetCellSize({280, 150});
    grid->SetPivot({0.5f, 0.5f});
    for (int stage = 1; stage <= kPlaceholderStages; ++stage) {
        const std::string number = std::to_string(stage);
        // The placeholder button art prints "Stage <n>" from the sprite name.
        engine::UITools::AddButton(*gridObject, kStagePrefix + number, "btn_blue_Stage_" + number,
                                   {240, 120}, 3);
    }
    engine::UIButton::SetHandlerInChildren(*gridObject, OnStageButton);
}

}  // namespace

void RegisterWorldMapWithShell() {
    static WorldMapServices worldMap;
    engine::Port<WorldMapPort>::RegisterForProgram(worldMap);
    engine::Port<IStageProgress>::RegisterForProgram(StageItemManager::Instance());
    AddThreematchPart([](GameManager& root) {
        // Under the scene's UI root, whose camera draws every root screen.
        engine::GameObject* uiRoot = engine::GameObject::Find("/UI Root");
        engine::GameObject* map = uiRoot != nullptr
                                      ? engine::UITools::AddChild(*uiRoot, "UI_WorldMap")
                                      : engine::GameObject::Create("UI_WorldMap");
        root.m_UIRootInfo.push_back(map->AddComponent<UI_WorldMap>());
        BuildWorldMapScreen(*map);
        engine::GameObject* carport = engine::GameObject::Create("UI_CarPort");
        root.m_UIRootInfo.push_back(carport->AddComponent<UI_CarPort>());
    });
}
