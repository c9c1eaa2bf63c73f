#pragma once

#include "data/enums/EnumTable.h"

// The goal group of a stage and of a goal.
#define PELORIN_MISSION_TYPE(X) \
    X(OrderN, 0)                \
    X(OrderS, 1)                \
    X(Wafer, 2)                 \
    X(Food, 3)                  \
    X(Bear, 4)                  \
    X(IceCream, 5)              \
    X(Jam, 6)                   \
    X(EnemyJam, 7)              \
    X(Stele, 8)                 \
    X(PVP, 9)

PELORIN_DECLARE_ENUM(MissionType, PELORIN_MISSION_TYPE)
