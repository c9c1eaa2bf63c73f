#pragma once

#include "match/steps/BaseStep.h"

// Entered when the board is still after a move: sends the board back to Matching while a
// cell is flagged, else ends the move and waits for the next one.
class MissionStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
