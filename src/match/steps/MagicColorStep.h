#pragma once

#include "match/steps/BaseStep.h"

// Once per move: the magic-colour panels recolour their pieces.
class MagicColorStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    void Step_Play() override;
};
