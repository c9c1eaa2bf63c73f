#pragma once

#include "match/steps/BaseStep.h"

// Once per move: chameleon pieces take their next colour.
class ChameleonStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
