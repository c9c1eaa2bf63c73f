#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Colourless goal piece burst by neighbouring bursts.
class SpiralItem : public Item, public ActiveCount<SpiralItem> {};
