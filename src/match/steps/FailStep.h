#pragma once

#include "match/steps/BaseStep.h"

// The stage has failed: the failure popup follows.
class FailStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
