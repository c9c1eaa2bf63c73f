#pragma once

#include "match/steps/BaseStep.h"

// Once per move, after the time bombs: ice cream spreads to a neighbouring cell.
class IceCreamStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
