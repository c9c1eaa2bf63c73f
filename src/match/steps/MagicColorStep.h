#pragma once

#include "match/steps/BaseStep.h"

// Once per move: the magic-colour panels spin and recolour their pieces.
class MagicColorStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    int AnimCnt = 0;

    void Step_Play() override;
    void Step_Process() override;
};
