#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/AnimatorController.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

// Switches its object off DeactiveDelay seconds after its animation clip has played to
// the end.
class DeactiveAtFinish : public engine::Behaviour {
public:
    using MyEvent = std::vector<std::function<void(engine::GameObject*)>>;

    engine::Animation* myAnimation = nullptr;
    float DeactiveDelay = 0;
    std::vector<std::function<void()>> OnFinished;
    engine::AnimationEvent AnimationFinishEvent;

    DeactiveAtFinish();

    // The animation on this object when none is set.
    engine::Animation* MyAnimation();
    void OnAnimationFinished();
    void Deactive();
    engine::Routine DelayedDeactive();

protected:
    void Awake() override;
};
