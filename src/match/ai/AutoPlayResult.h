#pragma once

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
    // The longest frame of the play in milliseconds of wall time.
    double heaviestFrameMs = 0.0;

    // One line of key=value fields that tools/stagecheck reads.
    std::string Line() const;
};
