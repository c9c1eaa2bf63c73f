#pragma once

#include "match/steps/BaseStep.h"

// Once per move: jelly bears on the board jump towards their exits. It hands over from the
// frame after it began, so every move spends one frame here.
class BearJumpStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Process() override;
};
