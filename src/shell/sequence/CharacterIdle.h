#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

// The idle play of the equipped PVP character: a random idle state every 3 to 10 s.
class CharacterIdle : public engine::Behaviour {
public:
    engine::Animator* CharacterAnimator = nullptr;
    int CharacterIndex = 0;

    void Init();
    engine::Routine PlayIdleAnimation();
    std::string GetRandomStateName() const;
    // 3 to 10 s rounded to the nearest quarter second, ties to an even number of quarters.
    static float IdleWait(float drawn);

protected:
    void OnEnable() override { Init(); }
    void OnDisable() override { CharacterAnimator = nullptr; }
};
