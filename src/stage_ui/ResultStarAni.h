#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class GameResultPop;

// The landing of one result star: it drops in large and settles, and at its beats tells
// the popup that it has landed (its effect) and that the next star may follow.
class ResultStarAni : public engine::Behaviour {
public:
    // From the star's appearance to its landing, and to the next star's cue.
    static constexpr float LandTime = 0.25f;
    static constexpr float NextTime = 0.4f;
    static constexpr float StartScale = 2.2f;

    void Play();
    // Ends the animation at rest, raising nothing more.
    void Stop();
    // The beats, forwarded to the popup.
    void starEffect();
    void NextSartAni();

    GameResultPop* m_gameresultpop = nullptr;

private:
    engine::Routine Beats();

    engine::RoutineHandle m_Beats;
};
