#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Colourless goal piece burst by neighbouring bursts.
class DonutItem : public Item, public ActiveCount<DonutItem> {
public:
    void Brust(ItemAction Complete) override;
};
