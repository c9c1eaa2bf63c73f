/*
 * Hides all targets, switches its own object on, then applies each step's active state after its
 * delay. Half a second after the last step it switches itself off and reports completion.
 */
#include "shell/sequence/SimpleAnimationSequence.h"

#include "engine/core/GameObject.h"

engine::Routine SimpleAnimationSequence::RunAnimation(std::function<void()> onDeactive) {
    Speed = 1;
    length = static_cast<int>(Animations.size());
    for (const TimePair& pair : Animations) {
        if (pair.Target != nullptr) pair.Target->SetActive(false);
    }
    gameObject().SetActive(true);
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        ++count;
        const TimePair pair = Animations[i];
        // Speed multiplies the wait: a delay of 0.5 at Speed 2 takes 1 s. It is reset to 1 at the
        // start, so only a change made during the run counts.
        if (pair.delay > 0) co_await engine::WaitForSeconds{pair.delay * Speed};
        if (pair.Target != nullptr) pair.Target->SetActive(pair.value);
    }
    // Made before the co_await: a temporary with a destructor inside a co_await expression
    // is destroyed twice by this compiler.
    engine::Routine deactivation = DeactiveSelf(std::move(onDeactive));
    co_await std::move(deactivation);
}

void SimpleAnimationSequence::Deactive() {
    gameObject().SetActive(false);
}

engine::Routine SimpleAnimationSequence::DeactiveSelf(std::function<void()> onComplete) {
    co_await engine::WaitForSeconds{0.5f};
    Deactive();
    // Called once the object is already inactive.
    if (onComplete) onComplete();
}
