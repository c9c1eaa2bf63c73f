#pragma once

#include <array>
#include <string>

#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The booster purchase popup of a stage: four of the chosen booster for gold, or one for a
// rewarded advert. Opened by the stage HUD when the player has none of that booster.
class ItemBuyPop : public BackClickPop {
public:
    static constexpr int Kinds = 3;
    static constexpr int PackCount = 4;

    void Init() override;
    // The buy button: pays and closes, or opens the shop when the gold is short.
    void itembuy();
    void OnClickAdReward();
    void EndAdCallback(bool isSuccess);
    void BackButtonClick() override;

    // Booster kind: 0 hammer, 1 cross bomb, 2 colour thunder; set by the opener.
    int itemkind = 0;
    int itemprice = 0;
    engine::UILabel* titletxt = nullptr;
    engine::UILabel* itemname = nullptr;
    engine::UILabel* iteminfo = nullptr;
    engine::UILabel* buylabel = nullptr;
    engine::UILabel* itempricelabel = nullptr;
    std::array<engine::GameObject*, Kinds> itemeffectlist{};

protected:
    void Awake() override;

private:
    void Build();
    void AddBoosters(int count);
    // The HUD's count and plus sign of this booster, from the save data.
    void ShowCountOnHud() const;
    void Leave();

    engine::GameObject* m_AdButton = nullptr;
    engine::UILabel* m_AdLabel = nullptr;
};
