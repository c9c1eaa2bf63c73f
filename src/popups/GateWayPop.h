#pragma once

#include "stage_ui/BackClickPop.h"

namespace engine {
class UILabel;
}  // namespace engine

// The star gate in front of the next part of the map: how many stars are still missing, and
// the offer to open it at once for gold.
class GateWayPop : public BackClickPop {
public:
    void Init() override;
    void Refresh() override { MyGoldSetting(); }
    void MyGoldSetting();
    void NeedStar();
    // Pays and opens the gate, or opens the shop when the gold is short.
    void UnlockClick();
    void BackButtonClick() override;

    engine::UILabel* title = nullptr;
    engine::UILabel* info1 = nullptr;
    engine::UILabel* info2 = nullptr;
    engine::UILabel* btn = nullptr;
    engine::UILabel* NeedStar_label = nullptr;
    engine::UILabel* mygold = nullptr;
    engine::UILabel* needgold = nullptr;
    int unlockgold = 0;

protected:
    void Awake() override;
};
