/*
 * Turns the result of an automatic play into one line of text, with a fixed order of fields and
 * two optional ones.
 */
#include "match/ai/AutoPlayResult.h"

#include <cstdio>

namespace {

const char* Name(AutoPlayResult::Outcome outcome) {
    switch (outcome) {
        case AutoPlayResult::Outcome::Clear:
            return "clear";
        case AutoPlayResult::Outcome::OutOfMoves:
            return "out_of_moves";
        case AutoPlayResult::Outcome::TimeBomb:
            return "time_bomb";
        case AutoPlayResult::Outcome::ShuffleFailed:
            return "shuffle_failed";
        case AutoPlayResult::Outcome::SoftLock:
            // Leaves the switch for the shared return below, which also gives a name to a value
            // outside the enum.
            break;
    }
    return "soft_lock";
}

}  // namespace

std::string AutoPlayResult::Line() const {
    char frame[32];
    // Fixes the time at two decimals, so 16.666 becomes 16.67; snprintf cuts off text that would
    // overrun the buffer.
    std::snprintf(frame, sizeof frame, "%.2f", heaviestFrameMs);
    std::string line = "autoplay stage=" + std::to_string(stage) + " result=" + Name(outcome) +
                       " moves=" + std::to_string(moves) +
                       " moves_left=" + std::to_string(movesLeft) +
                       " score=" + std::to_string(score) + " stars=" + std::to_string(stars);
    // An unknown state omits the field altogether, which keeps it distinct from "no".
    if (firstFillRun) line += std::string(" first_fill_run=") + (*firstFillRun ? "yes" : "no");
    line += std::string(" heaviest_frame_ms=") + frame;
    if (!detail.empty()) line += " detail=" + detail;
    return line;
}
