#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Clears the four diagonals through its cell when it bursts.
class LineCItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Cross, combinetype);
    }
};
