#pragma once

#include <array>
#include <vector>

#include "stage_ui/BackClickPop.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The reward of the fifth special mission level: the part's gold and two boosters. Taking
// it starts the special mission over.
class MissionRewardPop : public BackClickPop {
public:
    void Init() override;
    // Pays once and closes; a second tap while closing does nothing.
    void RewardClick();
    void BackButtonClick() override { RewardClick(); }

    engine::UILabel* titletxt = nullptr;
    engine::UILabel* getbutton = nullptr;
    engine::UILabel* goldtxt = nullptr;
    std::array<engine::UISprite*, 2> List_ItemSprite{};
    int rewardgold = 0;
    // Booster kinds of the reward and their table counts.
    std::vector<int> List_Item;
    std::vector<int> List_ItemCnt;

protected:
    void Awake() override;
};
