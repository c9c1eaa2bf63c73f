#pragma once

#include <string>
#include <vector>

#include "data/enums/ItemType.h"

// The template of one piece kind: its permission flags, scores and sprites.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    std::vector<std::string> sprites;
    int createScore = 0;
    int destoryScore = 0;
    bool match = true;
    bool switchable = true;
    bool drop = true;
    bool brust = true;
    bool arountBrust = false;
    bool haveNextItem = false;
};
