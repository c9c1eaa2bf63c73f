#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Switches its targets on or off one after another, each after its delay, then switches
// itself off half a second after the last. The routine is run by the caller, because it
// outlives this object's activity.
class SimpleAnimationSequence : public engine::Behaviour {
public:
    struct TimePair {
        float delay = 0;
        bool value = true;
        engine::GameObject* Target = nullptr;
    };

    std::vector<TimePair> Animations;
    float Speed = 1;
    int count = 0;
    int length = 0;

    engine::Routine RunAnimation(std::function<void()> onDeactive);
    void Deactive();
    engine::Routine DeactiveSelf(std::function<void()> onComplete);
};
