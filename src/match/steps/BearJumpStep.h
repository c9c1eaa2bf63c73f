#pragma once

#include <vector>

#include "match/steps/BaseStep.h"

class Board;
class Item;

// Once per move: jelly bears climb one cell towards where pieces come from, swapping with
// the piece there; a bear with nowhere further to go arrives and turns plain. It hands over
// from the frame after it began, so every move spends one frame here.
class BearJumpStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    static constexpr float kJumpTime = 0.5f;
    // How far the jumping bear comes towards the camera, over the piece it swaps with.
    static constexpr float kJumpLift = 0.3f;

    int JumpCnt = 0;
    std::vector<Item*> Bears;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    void Jump(Board* from, Board* to);
};
