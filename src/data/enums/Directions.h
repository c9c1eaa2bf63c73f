#pragma once

#include "data/enums/EnumTable.h"

// The side from which a cell takes its pieces; List marks the start of a drop chain.
#define PELORIN_DROP_DIR(X) \
    X(U, 0)                 \
    X(D, 1)                 \
    X(L, 2)                 \
    X(R, 3)                 \
    X(List, 4)

PELORIN_DECLARE_ENUM(DROP_DIR, PELORIN_DROP_DIR)

// The eight neighbours of a cell.
#define PELORIN_SQR_DIR(X) \
    X(NONE, 0)             \
    X(TOP, 1)              \
    X(BOTTOM, 2)           \
    X(LEFT, 3)             \
    X(RIGHT, 4)            \
    X(TOPRIGHT, 5)         \
    X(TOPLEFT, 6)          \
    X(BOTTOMLEFT, 7)       \
    X(BOTTOMRIGHT, 8)

PELORIN_DECLARE_ENUM(SQR_DIR, PELORIN_SQR_DIR)

// The direction of a same-colour run search.
#define PELORIN_FIND_DIR(X) \
    X(ALL, 0)               \
    X(HORIZONTAL, 1)        \
    X(VERTICAL, 2)

PELORIN_DECLARE_ENUM(FIND_DIR, PELORIN_FIND_DIR)
