#pragma once

#include "board/items/Item.h"

// Bonus-time piece that bursts its cell and its four diagonal neighbours.
class BonusCrossItem : public Item {
public:
    void Brust(ItemAction Complete) override;
};
