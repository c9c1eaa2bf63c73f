#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Bursts the ring of cells around it.
class BombItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::Bomb, combinetype);
    }
};
