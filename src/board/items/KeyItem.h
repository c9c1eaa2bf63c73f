#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured piece whose burst takes one lock off every bottle cage on the board.
class KeyItem : public Item, public ActiveCount<KeyItem> {
public:
    void Brust(ItemAction Complete) override;
    void BottleBrust();
};
