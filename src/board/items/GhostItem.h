#pragma once

#include "board/items/CombineRules.h"
#include "board/items/Item.h"

// Colourless; turns ordinary pieces into bombs when combined.
class GhostItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return CombineRules::Accepts(CombineRules::AnyPiece, combinetype);
    }
};
