#pragma once

#include "board/items/Item.h"

// Bonus-time piece that bursts its four orthogonal neighbours.
class BonusBombItem : public Item {
public:
    void Brust(ItemAction Complete) override;
};
