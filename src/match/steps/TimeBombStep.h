#pragma once

#include "match/steps/BaseStep.h"

// First of the gimmick steps, entered when the board has settled: only a player move since the
// last Mission step lets the gimmicks act, so a settle without one goes straight to Mission.
class TimeBombStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
