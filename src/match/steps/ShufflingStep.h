#pragma once

#include "match/steps/BaseStep.h"

// No move is left: the board is reshuffled.
class ShufflingStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
