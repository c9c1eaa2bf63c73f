#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Colourless; bursts every piece of one colour.
class RainbowItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::AnyPiece, combinetype);
    }
};
