#pragma once

#include "match/steps/BaseStep.h"

// Once per move: the ice cream spreads onto one plain piece next to it, unless a hit on
// ice cream held it back or the stage's intervals have not passed.
class IceCreamStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;

    void Step_Init() override;
    void Step_Play() override;

private:
    void Spread();
};
