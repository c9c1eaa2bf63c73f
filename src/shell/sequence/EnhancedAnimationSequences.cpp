/*
 * Plays the steps one after another in a coroutine, started by the `run` flag or by a direct call,
 * and calls the optional callback after the last step.
 */
#include "shell/sequence/EnhancedAnimationSequences.h"

void EnhancedAnimationSequences::Update() {
    if (!run) return;
    // Cleared first, so one setting gives one run.
    run = false;
    StartCoroutine(RunAnimation(nullptr));
}

engine::Routine EnhancedAnimationSequences::RunAnimation(std::function<void()> callback) {
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        // A copy, since Animations may change during the waits.
        const SequenceEvent step = Animations[i];
        if (step.StartDelay > 0) co_await engine::WaitForSeconds{step.StartDelay};
        for (const auto& listener : step.Action) {
            if (listener) listener(step.Argument);
        }
        if (step.Duration > 0) co_await engine::WaitForSeconds{step.Duration};
    }
    if (callback) callback();
}

float EnhancedAnimationSequences::GetAllDelay() {
    if (!isPlayTimeInitialized) InitPlayTime();
    return PlayTime;
}

void EnhancedAnimationSequences::InitPlayTime() {
    PlayTime = 0;
    // Steps of 0.5 + 1 and 0 + 2 seconds give 3.5.
    for (const SequenceEvent& step : Animations) PlayTime += step.StartDelay + step.Duration;
    isPlayTimeInitialized = true;
}
