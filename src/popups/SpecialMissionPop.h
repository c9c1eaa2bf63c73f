#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The special mission's level board: the levels cleared so far, the next one blinking, and
// the button that starts its stage.
class SpecialMissionPop : public BackClickPop {
public:
    static constexpr int Levels = 5;

    void Init() override;
    void MissionLevelSetting();
    void PlayButtonClick();
    void ExitButtonClick();
    void BackButtonClick() override { ExitButtonClick(); }

    engine::UILabel* titletxt = nullptr;
    engine::UILabel* subtitletxt = nullptr;
    engine::UILabel* buttontxt = nullptr;
    std::vector<engine::GameObject*> missionlevel;
    int tempcnt = 0;

protected:
    void Awake() override;

private:
    engine::Routine NowMissionNotice();
};
