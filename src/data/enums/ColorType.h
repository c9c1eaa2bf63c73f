#pragma once

#include "data/enums/EnumTable.h"

// A piece's colour; RED to ORANGE are the six real colours, Rnd a colour drawn when the
// piece is made.
#define PELORIN_COLOR_TYPE(X) \
    X(None, 0)                \
    X(RED, 1)                 \
    X(YELLOW, 2)              \
    X(GREEN, 3)               \
    X(BLUE, 4)                \
    X(PURPLE, 5)              \
    X(ORANGE, 6)              \
    X(Rnd, 7)

PELORIN_DECLARE_ENUM(ColorType, PELORIN_COLOR_TYPE)
