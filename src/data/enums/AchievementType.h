#pragma once

#include "data/enums/EnumTable.h"

// The achievement families reported to the games service.
#define PELORIN_ACHIEVEMENT_TYPE(X) \
    X(Stage, 0)                     \
    X(Star, 1)                      \
    X(Combo, 2)                     \
    X(Score, 3)                     \
    X(Winning_streaks, 6)           \
    X(Win, 7)

PELORIN_DECLARE_ENUM(AchievementType, PELORIN_ACHIEVEMENT_TYPE)
