#pragma once

#include "match/steps/BaseStep.h"

// Every goal is done: bonus time begins, and the step stays current until the stage ends.
class ClearStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
