#pragma once

#include "board/items/Item.h"

class Board;

// Runs the ability of a special piece when it bursts. The abilities live in a higher
// subsystem whose manager implements it; without one (an error) a special piece bursts as a
// plain piece.
class IAbilityRunner {
public:
    virtual ~IAbilityRunner() = default;

    // Starts the ability of `item` on its cell; `complete` must be called exactly once.
    virtual void RunAbility(Board& board, Item& item, ItemAction complete) = 0;
    // Starts the combination burst of special piece `item` with the partner's kind (None:
    // `item` is the used partner); `complete` must be called exactly once.
    virtual void RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) = 0;
};
