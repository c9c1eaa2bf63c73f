/*
 * Awake places an event at the end of the clip, which calls OnAnimationFinished by name. That runs
 * the OnFinished listeners, and the one added in Awake starts the delayed switch-off.
 */
#include "shell/sequence/DeactiveAtFinish.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"

DeactiveAtFinish::DeactiveAtFinish() {
    // The name must match the one Awake puts in the animation event.
    RegisterMethod("OnAnimationFinished", [this] { OnAnimationFinished(); });
}

engine::Animation* DeactiveAtFinish::MyAnimation() {
    if (myAnimation == nullptr) myAnimation = gameObject().GetComponent<engine::Animation>();
    return myAnimation;
}

void DeactiveAtFinish::Awake() {
    engine::Animation* animation = MyAnimation();
    if (animation != nullptr && animation->clip()) {
        AnimationFinishEvent = {animation->clip()->length, "OnAnimationFinished"};
        animation->clip()->AddEvent(AnimationFinishEvent);
    }
    // Appended last, so listeners added before Awake run ahead of it.
    OnFinished.push_back([this] { Deactive(); });
}

void DeactiveAtFinish::OnAnimationFinished() {
    // A copy, so that a listener may change OnFinished while it runs.
    const auto listeners = OnFinished;
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}

void DeactiveAtFinish::Deactive() {
    StartCoroutine(DelayedDeactive());
}

engine::Routine DeactiveAtFinish::DelayedDeactive() {
    if (DeactiveDelay > 0) co_await engine::WaitForSeconds{DeactiveDelay};
    gameObject().SetActive(false);
}
