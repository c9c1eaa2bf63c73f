#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// The butterfly made by a 2x2 square; it flies to a target cell when it bursts.
class ButterFlyItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Butterfly, combinetype);
    }
};
