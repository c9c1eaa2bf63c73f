#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured goal piece that climbs towards where pieces come from, one cell a move.
class JellyBearItem : public Item, public ActiveCount<JellyBearItem> {
public:
    void Brust(ItemAction Complete) override;
};
