#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"
#include "engine/core/Routine.h"

// Colourless goal piece collected at a food-arrival panel; it is taken, never burst.
class FoodItem : public Item, public ActiveCount<FoodItem> {
public:
    // The food drops out of the board for this long before it counts.
    static constexpr float kTakeTime = 0.5f;

    void Take(ItemAction Complete) override;

private:
    engine::Routine Co_Take(ItemAction Complete, unsigned generation);
};
