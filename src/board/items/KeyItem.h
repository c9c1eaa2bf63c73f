#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"

// Coloured piece that opens a bottle cage.
class KeyItem : public Item, public ActiveCount<KeyItem> {};
