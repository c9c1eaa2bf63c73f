/*
 * Builds achievement ids from kind and step, and holds one shared set of ids.
 */
#include "shell/GamesServiceIds.h"

namespace {

// Steps per kind: Stage 7, Star 10, Combo 5, Score 8, Winning_streaks 2, Win 5.
int stepCount(AchievementType type) {
    switch (type) {
        case AchievementType::Stage:
            return 7;
        case AchievementType::Star:
            return 10;
        case AchievementType::Combo:
            return 5;
        case AchievementType::Score:
            return 8;
        case AchievementType::Winning_streaks:
            return 2;
        case AchievementType::Win:
            return 5;
    }
    return 0;
}

}  // namespace

std::string GamesServiceIds::Achievement(AchievementType type, int index) const {
    // Valid steps run from 0 to the count less one: Win accepts 4, while 5 or a negative index
    // gives the empty id.
    if (index < 0 || index >= stepCount(type)) return {};
    return "achievement_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(index);
}

GamesServiceIds& GamesServiceIds::Current() {
    // Created at the first call and returned by reference, so a change reaches later callers.
    static GamesServiceIds ids;
    return ids;
}
