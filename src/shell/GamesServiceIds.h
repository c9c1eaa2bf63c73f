#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/enums/AchievementType.h"

// Registration values of the games service: one leaderboard per board type (0, 2, 3, 4,
// 5) and one achievement per step of each kind.
struct GamesServiceIds {
    std::array<std::string, 6> leaderboards{"leaderboard_score",
                                            "",
                                            "leaderboard_stage",
                                            "leaderboard_star",
                                            "leaderboard_consecutive_victories",
                                            "leaderboard_wins"};
    // The step ids of a kind; an index past the last gives the empty id.
    std::string Achievement(AchievementType type, int index) const;

    static GamesServiceIds& Current();
};
