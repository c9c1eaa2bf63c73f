#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/stage/MissionInfo.h"
#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class GoalItem;
class Stage;

// The goals popup shown before every stage: the goals with their icons, the move count and
// an offer of extra moves for a rewarded advert. Its closing starts play.
class MissionPop : public BackClickPop {
public:
    static constexpr int MenuCount = 4;

    void Init() override;
    // Shows the menu for the stage's goal count and fills it.
    void MissioninfoSetting(const Stage& stage);
    void Click_MoveAdd_AD();
    void EndAdCallback(bool isSuccess);
    // The start button: slides the popup out; its end starts play.
    void Click_MissionPop();
    void Mission_Pop();
    void BackButtonClick() override;

    int _ADMoveCount = 3;
    engine::UILabel* title = nullptr;
    engine::UILabel* missionDesc = nullptr;
    // One menu per goal count 1 to 4; menu n holds n + 1 icons.
    std::array<std::vector<GoalItem*>, MenuCount> missionmenu;
    std::array<engine::GameObject*, MenuCount> m_Menus{};
    engine::GameObject* _AdObj = nullptr;

protected:
    void Awake() override;

private:
    void Build();
    void OnButton(const std::string& name);

    engine::UILabel* m_AdLabel = nullptr;
    engine::UILabel* m_StartLabel = nullptr;
};
