#pragma once

#include "match/steps/BaseStep.h"

// Once per move: every chameleon changes to another colour.
class ChameleonStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    int AnimCnt = 0;

    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;
};
