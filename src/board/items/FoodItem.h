#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Colourless goal piece collected at a food-arrival panel; it is taken, never burst.
class FoodItem : public Item, public ActiveCount<FoodItem> {
public:
    void Take(ItemAction Complete) override {
        if (Complete) Complete();
    }
};
