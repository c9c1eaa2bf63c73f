#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// The lock-breaking effect of a cell whose stage has just opened: the padlock board shows
// over the bare cell, breaks with a burst after `PreDelay`, and the effect hides itself
// `BrokenDelay` later. One instance serves every cell; Init moves it under the cell.
class BreakableStage : public engine::Behaviour {
public:
    float PreDelay = 0.25f;
    float BrokenDelay = 0.35f;
    engine::UISprite* StageImage = nullptr;
    engine::GameObject* BreakBoard = nullptr;
    // The glow that bursts as the board breaks.
    engine::GameObject* BreakBurst = nullptr;
    bool isDirty = false;

    // Hidden and clean under `root`, keeping its local placement.
    void Init(engine::GameObject* root);
    // Plays once per Init; `onComplete` runs when the board breaks, or when the effect is
    // switched off before that.
    void Run(std::function<void()> onComplete);

protected:
    void OnDisable() override;

private:
    engine::Routine Breaking();
    void RaiseComplete();

    std::function<void()> OnComplete;
};
