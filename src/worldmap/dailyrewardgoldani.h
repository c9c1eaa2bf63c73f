#pragma once

#include "engine/core/Behaviour.h"

// Sits on the HUD's gold-reward animation: where the animation ends, the gold counts up.
class dailyrewardgoldani : public engine::Behaviour {
public:
    void rewardgoldaniend();
};
