#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Clears its row when it bursts.
class LineXItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Line, combinetype);
    }
};
