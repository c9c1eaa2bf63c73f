#pragma once

#include <vector>

#include "engine/core/Routine.h"

class Board;
class Item;
class MatchManager;
class MoveFinder;

// The pulses that help an idle player: the stage's focus cells at its first Wait, and the
// best move after the idle time. Each pulses until the step leaves Wait.
class HintFocus {
public:
    static constexpr float kPulseScale = 1.3f;
    // One way of the yoyo.
    static constexpr float kPulseTime = 0.7f;

    HintFocus(MatchManager& mgr, const MoveFinder& moves) : m_Mgr(mgr), m_Moves(moves) {}

    void HintOffer();
    void HintInit();
    void FocusShow();
    void FocusInit();
    // Stage start: both pulses are dropped without touching the last stage's pieces.
    void Reset();

    bool m_HintOffer = false;

private:
    // A pulsing piece and the cell it was on; it is left alone once it has gone.
    struct Pulse {
        Board* cell = nullptr;
        Item* piece = nullptr;
    };

    engine::Routine Co_Pulse(bool hint);
    static void EndPulse(std::vector<Pulse>& pulses);

    MatchManager& m_Mgr;
    const MoveFinder& m_Moves;
    std::vector<Pulse> m_Hint;
    std::vector<Pulse> m_Focus;
};
