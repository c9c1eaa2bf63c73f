#pragma once

#include "match/steps/BaseStep.h"

// The idle step between moves: checks that a move exists, shows the stage's focus once, and
// offers a hint and the gravity arrows while the player thinks.
class WaitStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    // Idle seconds after which a hint is offered, and between two showings of the arrows.
    static constexpr float HintDelay = 5.0f;
    static constexpr float GravityDelay = 8.0f;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // The stage's focus pulse is still to be shown.
    bool focuscheck = true;
    float hinttime = 0.0f;
    float GravityShowTime = 0.0f;
};
