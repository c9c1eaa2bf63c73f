#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class gateway;

// The stage button of the list before the recycled cells: background, number, stars, a
// star-gate sign and a gold box, each set by hand. The stage list no longer builds it.
class StageItem : public engine::Behaviour {
public:
    static constexpr int StarCount = 3;
    // Where both gold boxes sit on the button.
    static constexpr engine::Vector3 GoldBoxPosition{0, -115, 0};

    engine::UISprite* BG = nullptr;
    engine::UILabel* stageNumberLabel = nullptr;
    int m_stageNumber = 0;
    int m_NeedStar = 0;
    int m_MaxStar = 0;
    int m_nowStar = 0;
    std::array<engine::GameObject*, StarCount> star{};
    // Makers of the gate sign and of the closed and opened gold boxes, under `parent`.
    std::function<gateway*(engine::GameObject& parent)> GateWay;
    std::function<engine::GameObject*(engine::GameObject& parent)> closeGoldBox;
    std::function<engine::GameObject*(engine::GameObject& parent)> openGoldBox;
    engine::GameObject* cgoldbox = nullptr;
    engine::GameObject* ogoldbox = nullptr;

    // The gate sign of gate `index` with the stars it asks.
    void GateWaySetting(int index);
    void GoldBoxSetting();
    void BGSetting(const std::string& iconName);
    void StageNumberSetting();
    void stagestarsetting(int cnt);
    void ChangeGoldBox();
};
