#pragma once

#include "data/enums/EnumTable.h"

// The row of the item-tree weight table a stage uses.
#define PELORIN_S_TREE_SETTING_TYPE(X) \
    X(Basic, 0)                        \
    X(Easy, 1)                         \
    X(Normal, 2)                       \
    X(Hard, 3)                         \
    X(Last_Test, 4)

PELORIN_DECLARE_ENUM(S_TreeSettingType, PELORIN_S_TREE_SETTING_TYPE)

// The columns of the item-tree weight table; Last is the number of columns.
#define PELORIN_S_TREE_ITEM_TYPE(X) \
    X(Normal, 0)                    \
    X(Line_X, 1)                    \
    X(Line_Y, 2)                    \
    X(Line_C, 3)                    \
    X(Bomb, 4)                      \
    X(Rainbow, 5)                   \
    X(Donut, 6)                     \
    X(Spiral, 7)                    \
    X(JellyBear, 8)                 \
    X(TimeBomb, 9)                  \
    X(Mystery, 10)                  \
    X(Chameleon, 11)                \
    X(JellyMon, 12)                 \
    X(Ghost, 13)                    \
    X(Key, 14)                      \
    X(Last, 15)

PELORIN_DECLARE_ENUM(S_TreeItemType, PELORIN_S_TREE_ITEM_TYPE)
