#pragma once

#include "popups/Parent_Pop.h"
#include "stage_ui/BackClickPop.h"

// The daily reward on show at index 0: what it grants when it closes. Only the reward is
// held here; the hub's close action of the popup pays it.
class DailyRewardPop : public BackClickPop {
public:
    enum RewardType { Gold = 0, Booster = 1, TruckUse = 2 };

    void BackButtonClick() override {
        if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToTop();
    }

    int DailyRewardtype = Gold;
    int DailyRewardcnt = 0;
    // Booster kind of a booster reward.
    int itemtype = 0;
};
