#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Colourless goal piece burst by neighbouring bursts; line shots stop at it.
class SpiralItem : public Item, public ActiveCount<SpiralItem> {
public:
    void Brust(ItemAction Complete) override;
};
