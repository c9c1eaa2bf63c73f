#pragma once

#include "board/items/Item.h"

class Board;

// The abilities the gimmicks start: the cake's blast and the ghost. They
// live in a higher subsystem that implements this; each `complete` is called exactly once.
class IGimmickAbilities {
public:
    virtual ~IGimmickAbilities() = default;

    // `head` is the cake's top-left cell; `complete` removes the cake.
    virtual void Ability_CakePanel(Board& head, ItemAction complete) = 0;
    virtual void Ability_Ghost(Board& board, ItemAction complete, bool iscombine) = 0;
};
