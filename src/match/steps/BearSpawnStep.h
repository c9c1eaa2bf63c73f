#pragma once

#include "match/steps/BaseStep.h"

// Last of the gimmick steps: new jelly bears enter at their start cells, then the Mission step
// decides how the move ends.
class BearSpawnStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
