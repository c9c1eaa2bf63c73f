#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

struct FreeReward;

enum class WorldMapState { Undefined = 0, Stage = 1, PVP = 2 };

// The objects the HUD shows in one of its modes.
struct WorldMapInternalUI {
    WorldMapState Type = WorldMapState::Undefined;
    std::vector<engine::GameObject*> Objects;
};

// The heads-up display over the stage list: gold, stars and stamina, the free-coin advert
// button with its cool-down, the stage/PVP switch, the gold count-up and the menu buttons.
class WorldMapUI : public engine::Behaviour {
public:
    static WorldMapUI* instance;

    // Popup indices the menu buttons open.
    static constexpr int DailyRewardPop = 0;
    static constexpr int GoldShopPop = 2;
    static constexpr int SpecialMissionPop = 26;
    static constexpr int MissionRewardPop = 27;
    static constexpr int NoticePop = 33;
    static constexpr int FreeRewardListPop = 34;
    static constexpr int SpecialPackagePop = 35;
    static constexpr int SharePop = 38;
    static constexpr int CharacterPop = 43;
    static constexpr int CheatPop = 48;
    // PVP opens from this newest-stage index on.
    static constexpr int PvpFromStage = 20;

    ~WorldMapUI() override;

    void Init();
    void WorldmapStart();
    void SetWorldMapUIState(WorldMapState state);
    void SetMainStateToPVP() { SetWorldMapUIState(WorldMapState::PVP); }
    void SetMainStateToStage() { SetWorldMapUIState(WorldMapState::Stage); }

    void FreeCoinSetting();
    void freecoinclick();
    void VideoRewardResultSetting();
    void FreeCoinRewardResult();
    void freecoindisplay();
    void freecointimedisplay(const std::string& text);

    void GoldSetting(int rewardmoney);
    // The gold pile over the map, then the count-up of `addmoney`; touch waits for both.
    void ShowDailyRewardGold();
    void AddMyGold();
    void NextMovechk();
    void GoldRefresh();
    void StarReFresh();
    void SteminaReFresh();
    void saletimedisplay(const std::string& text);
    void missiontimedisplay(const std::string& text);
    void UpdateIcon();
    void OnTotalNowStageVisible(bool isFar);
    void OnSteminaTimeChanged(const std::string& text);
    void CheckSteminaTime();
    // The HUD's buttons, by object name.
    void OnButton(const std::string& name);
    void goldplusclick();
    void MissionIconClick();
    void freecoinlistclick();
    void PackageiconClick();
    void ShareClick();
    void OnClickADRemove();
    void OnClickCharacterIcon();
    void clickCheatPopup();
    void OnClickMaxDebug();
    void MoreGameClick();
    void openCarPort();

    std::vector<WorldMapInternalUI> InternalUIList;
    // InternalUIList by mode, gathered on first use.
    std::map<WorldMapState, std::vector<engine::GameObject*>> m_InternalUIDict;
    engine::GameObject* StageSwitchButton = nullptr;
    engine::GameObject* StageSwitchBlock = nullptr;
    engine::GameObject* PVPBlock = nullptr;
    engine::GameObject* cheatButton = nullptr;
    engine::GameObject* MaxDebugButton = nullptr;
    engine::UILabel* MyGold_Stage = nullptr;
    engine::UILabel* MyGold_PVP = nullptr;
    engine::UILabel* MyStar = nullptr;
    engine::UILabel* MyStemina = nullptr;
    engine::UILabel* SteminaRefillTimer = nullptr;
    engine::GameObject* MyPosition = nullptr;
    engine::GameObject* dailyrewardgold = nullptr;
    engine::GameObject* goldplus = nullptr;
    engine::GameObject* missionicon = nullptr;
    engine::GameObject* package1 = nullptr;
    engine::GameObject* package2 = nullptr;
    engine::GameObject* supersaleicon = nullptr;
    engine::GameObject* Share_icon = nullptr;
    engine::GameObject* ADFreeObj = nullptr;
    engine::UILabel* supersaletime = nullptr;
    engine::UILabel* missiontime = nullptr;
    engine::UILabel* freecointime = nullptr;
    engine::GameObject* freecoin = nullptr;
    engine::GameObject* freecoineffect = nullptr;
    engine::UISprite* Icon = nullptr;
    engine::UISprite* Icon_2 = nullptr;

    int addmoney = 0;
    int nowMoney = 0;
    int movegab = 0;
    engine::Color orgColor;
    WorldMapState WorldMapUIState = WorldMapState::Undefined;

    static int GoldStep(int amount);
    // The free-reward row now due; nullptr, logged, when the saved row is not in the table.
    static const FreeReward* CurrentFreeReward();
    // Starts the free-coin cool-down of `row` from now; answers its first countdown text.
    static std::string StartFreeCoinCoolTime(const FreeReward& row);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ADFreeSetting();
    void SetGoldLabels(const std::string& text);
    void SetGoldFont(int size);
    void FreeCoinAnimation(bool playing);
    void ShowState(WorldMapState state, bool show);
    void Bounce(engine::GameObject* button);
    void MyPositionClick();
    void StageSwitchClick();
    void StageSwitchBlockClick();
    // The count-up: one step a frame, and the last frame settles the labels.
    bool m_Counting = false;
    bool m_Settling = false;
};
