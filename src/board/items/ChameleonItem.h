#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured piece that changes colour after every move.
class ChameleonItem : public Item, public ActiveCount<ChameleonItem> {};
