#pragma once

#include "shell/UI_Base.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// Root screen of the world map: on entry it resets the popups, starts the timers, opens at
// most one popup of its own (daily reward, ads-free offer or rating) and fills the HUD.
class UI_WorldMap : public UI_Base {
public:
    static constexpr int DailyRewardPop = 0;
    static constexpr int AdsFreePop = 7;
    static constexpr int RatingPop = 8;
    static constexpr int DefaultRateIndex = 25;
    static constexpr int RateIndexStep = 50;

    static UI_WorldMap* Instance;

    UI_WorldMap() { m_GameState = GAMESTATE::WorldMap; }
    ~UI_WorldMap() override;

    void StartUI() override;
    void EndUI() override {}
    void MyDataSetting();
    void InitCurStageLabel();
    // The rating request is due for the newest stage index `total` and saved `index`.
    static bool RatingDue(int total, int index);

    engine::GameObject* carporticon = nullptr;
    engine::UILabel* _CurStage_Label = nullptr;
    bool m_ratepopchk = false;

private:
    void OpeningPopup();
    bool RateRule();
};

// Root screen of the food-truck car port.
class UI_CarPort : public UI_Base {
public:
    UI_CarPort() { m_GameState = GAMESTATE::CarPort; }
    void StartUI() override {}
    void EndUI() override {}
};
