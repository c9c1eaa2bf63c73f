#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Clears its column when it bursts.
class LineYItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Line, combinetype);
    }
};
