#pragma once

#include "board/items/Item.h"

class Board;

// The abilities the gimmicks start: the cake's blast, the ghost and the jelly monster's landing.
// They live in a higher subsystem that implements this; each `complete` is called exactly once.
class IGimmickAbilities {
public:
    virtual ~IGimmickAbilities() = default;

    // `head` is the cake's top-left cell; `complete` removes the cake.
    virtual void Ability_CakePanel(Board& head, ItemAction complete) = 0;
    virtual void Ability_Ghost(Board& board, ItemAction complete, bool iscombine) = 0;
    // Bursts the landing cell and its rings 1..range; `complete` puts the monster there.
    virtual void Ability_JellyMon(Board& board, int range, ItemAction complete) = 0;
};
