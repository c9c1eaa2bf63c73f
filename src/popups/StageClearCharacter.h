#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

// The clear character of the celebration. It drops in, shows the clear text and closes the
// celebration; with no animation clips here, its three events run on a timeline of its own.
class StageClearCharacter : public engine::Behaviour {
public:
    static constexpr float DownAt = 0.2f;
    static constexpr float TextAt = 0.7f;
    static constexpr float PopAt = 2.2f;

    // Starts the timeline from the top.
    void Play();
    void StageClearCharacter_Down();
    void StageClearTxt_Ani();
    // Closes the celebration and opens what follows the clear.
    void StageClear_Pop();

    bool CHARACTER_DOWN = false;
    engine::GameObject* cleartxt_ani = nullptr;

private:
    engine::Routine Timeline();
};
