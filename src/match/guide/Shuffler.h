#pragma once

#include "engine/core/Routine.h"

class MatchManager;
class MoveFinder;

// Recolours the plain pieces of a board that offers no move until it offers one, or fails
// the stage after too many passes.
class Shuffler {
public:
    static constexpr int kMaxTries = 1000;
    // A piece that still sits in a run after this many new colours counts the pass as failed.
    static constexpr int kMaxRecolours = 64;
    static constexpr float kScaleTime = 0.5f;

    Shuffler(MatchManager& mgr, const MoveFinder& moves) : m_Mgr(mgr), m_Moves(moves) {}

    // The animated shuffle on the runner's host; logic-only boards shuffle at once.
    void Shuffling();
    // Recolouring passes until the board offers a move; false when none did within the
    // tries. A move found on the last pass still counts.
    bool Reshuffle();
    // One pass: every plain piece gets other colours until it sits in no run. False when a
    // piece found no such colour.
    bool RecolourPass();

private:
    engine::Routine Co_Shuffling();
    // Scales every plain piece from `from` to `to` over kScaleTime.
    engine::Routine Co_ScalePlainPieces(float from, float to);
    // Ends the shuffle: play goes on, or the stage fails with ShufflingOver.
    void Finish(bool found);

    MatchManager& m_Mgr;
    const MoveFinder& m_Moves;
};
