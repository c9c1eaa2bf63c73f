#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Stage;

// The ranges of a stage's numbers, from what the game does with them: defences are hits,
// keys or colours and add up to goal counts, exist and spawn counts compare with pieces on
// the 81 cells, intervals and the move limit count moves, a stele names its head cell.
struct StageLimits {
    static constexpr int kMaxPanelsPerCell = 8;
    static constexpr int kMinDefence = -1;  // -1: the kind takes no hits
    static constexpr int kMaxDefence = 20;
    static constexpr int kMinValue = -1;
    static constexpr int kMaxValue = 99;  // warp pair numbers and cell indices
    static constexpr int kMaxMoves = 999;
    static constexpr int kMaxInterval = 999;
    static constexpr int kMaxGoalCount = 9999;
    static constexpr int kMaxTimeBombCount = 99;
    static constexpr std::int64_t kMaxStarScore = 9'999'999'999'999;

    // The first number out of its range (or panel entry without its kind), naming the cell
    // and the field; none when all fit.
    static std::optional<std::string> Check(const Stage& stage);
};
