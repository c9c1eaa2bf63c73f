#pragma once

#include <optional>
#include <string>

// How a stage played by the automatic player ended.
struct AutoPlayResult {
    enum class Outcome { Clear, OutOfMoves, TimeBomb, ShuffleFailed, SoftLock };

    Outcome outcome = Outcome::SoftLock;
    int stage = 0;
    // Moves left when the goals were met (0 for a failure).
    int movesLeft = 0;
    int score = 0;
    // Star thresholds the score reached, 0 to 3.
    int stars = 0;
    int moves = 0;
    // Whether the first fill left a run or square ready to burst; unknown when the player
    // met the stage after its fill.
    std::optional<bool> firstFillRun;
    // The longest frame of the play in milliseconds of wall time.
    double heaviestFrameMs = 0.0;
    // What a soft-lock looked like.
    std::string detail;

    // One line of key=value fields that tools/stagecheck reads; the detail, when there is
    // one, is last and takes the rest of the line.
    std::string Line() const;
};
