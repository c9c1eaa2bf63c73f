#pragma once

#include <vector>

#include "match/steps/BaseStep.h"

class Board;

// Last of the gimmick steps: new jelly bears enter at their start cells, then the Mission step
// decides how the move ends.
class BearSpawnStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    static constexpr float kGrowTime = 0.5f;

    int SpwanCnt = 0;
    int Bear_Interval = 0;
    std::vector<int> List_PanelIndex;
    int LastSpawnedIndex = -1;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    // Draws start cells until one may take a bear; none when every one was refused.
    Board* ChooseStart();
    void Spawn(Board* at);
};
