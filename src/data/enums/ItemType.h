#pragma once

#include "data/enums/EnumTable.h"

// The kind of piece in a cell. Gimmick and goal pieces sit above the special kinds with
// gaps, so their code positions differ from their values.
#define PELORIN_ITEM_TYPE(X) \
    X(None, -1)              \
    X(Normal, 0)             \
    X(Butterfly, 1)          \
    X(Line_X, 2)             \
    X(Line_Y, 3)             \
    X(Line_C, 4)             \
    X(Bomb, 5)               \
    X(Rainbow, 6)            \
    X(CondItem_Last, 7)      \
    X(Donut, 20)             \
    X(Spiral, 21)            \
    X(JellyBear, 22)         \
    X(TimeBomb, 23)          \
    X(Mystery, 30)           \
    X(Chameleon, 31)         \
    X(JellyMon, 35)          \
    X(Ghost, 36)             \
    X(Key, 40)               \
    X(BonusCross, 90)        \
    X(BonusBomb, 91)         \
    X(Misson_Food1, 100)     \
    X(Misson_Food2, 101)     \
    X(Misson_Food3, 102)     \
    X(Misson_Food4, 103)     \
    X(Misson_Food5, 104)     \
    X(Misson_Food6, 105)

PELORIN_DECLARE_ENUM(ItemType, PELORIN_ITEM_TYPE)
