#pragma once

#include "data/enums/EnumTable.h"

// The row of the mystery-piece weight table a stage uses.
#define PELORIN_MYSTERY_SETTING_TYPE(X) \
    X(Mystery_Basic, 0)                 \
    X(Mystery_Easy, 1)                  \
    X(Mystery_Normal, 2)                \
    X(Mystery_Hard, 3)                  \
    X(Mystery_Candy, 4)                 \
    X(Mystery_Special, 5)               \
    X(Mystery_Icecream, 6)              \
    X(Mystery_IceCreamCreator, 7)       \
    X(Mystery_Bear, 8)                  \
    X(Mystery_Last_Test, 9)

PELORIN_DECLARE_ENUM(MysterySettingType, PELORIN_MYSTERY_SETTING_TYPE)

// The outcomes of a mystery piece, and the columns of the mystery weight table; Last is
// the number of outcomes.
#define PELORIN_MYSTERY_ITEM_TYPE(X) \
    X(Normal, 0)                     \
    X(Line, 1)                       \
    X(Bomb, 2)                       \
    X(XLine, 3)                      \
    X(Rainbow, 4)                    \
    X(Normal_Ice, 5)                 \
    X(Line_Ice, 6)                   \
    X(Bomb_Ice, 7)                   \
    X(XLine_Ice, 8)                  \
    X(Rainbow_Ice, 9)                \
    X(Bread1, 10)                    \
    X(Bread2, 11)                    \
    X(Bread3, 12)                    \
    X(Bread4, 13)                    \
    X(Bread5, 14)                    \
    X(IceCream, 15)                  \
    X(JellyBear, 16)                 \
    X(Spiral, 17)                    \
    X(TimeBomb, 18)                  \
    X(Normal_Lolly, 19)              \
    X(Chameleon, 20)                 \
    X(Last, 21)

PELORIN_DECLARE_ENUM(MysteryItemType, PELORIN_MYSTERY_ITEM_TYPE)
