#pragma once

#include "match/steps/BaseStep.h"

// Once per move: the conveyor belts carry their pieces one cell on.
class ConveyerBeltStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    // Belt moves still under way.
    int MoveCnt = 0;

    void Step_Play() override;
    void Step_Process() override;
};
