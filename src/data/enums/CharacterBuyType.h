#pragma once

#include "data/enums/EnumTable.h"

// How a PVP character is obtained.
#define PELORIN_CHARACTER_BUY_TYPE(X) \
    X(NotDefined, 0)                  \
    X(Free, 1)                        \
    X(Gold, 2)                        \
    X(INApp, 3)

PELORIN_DECLARE_ENUM(CharacterBuyType, PELORIN_CHARACTER_BUY_TYPE)
