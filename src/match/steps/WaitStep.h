#pragma once

#include "match/steps/BaseStep.h"

// The idle step between moves.
class WaitStep : public BaseStep {
public:
    using BaseStep::BaseStep;
};
