#pragma once

#include "data/enums/EnumTable.h"

// A belt cell's place on its belt.
#define PELORIN_CONVEYER_BELT_TYPE(X) \
    X(Start, 0)                       \
    X(Mid, 1)                         \
    X(End, 2)

PELORIN_DECLARE_ENUM(ConveyerBeltType, PELORIN_CONVEYER_BELT_TYPE)

// The sides through which pieces enter and leave a belt cell.
#define PELORIN_CONVEYER_BELT_DIR(X) \
    X(Left, 0)                       \
    X(Top, 1)                        \
    X(Right, 2)                      \
    X(Bottom, 3)

PELORIN_DECLARE_ENUM(ConveyerBeltDir, PELORIN_CONVEYER_BELT_DIR)
