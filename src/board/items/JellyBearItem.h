#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured goal piece carried down the board.
class JellyBearItem : public Item, public ActiveCount<JellyBearItem> {};
