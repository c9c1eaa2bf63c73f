#pragma once

#include "board/ports/IAbilityRunner.h"

// The board's way into the abilities: hands each special piece's burst to the scene's
// AbilityManager. Without a manager the piece ends at once, as a plain piece would.
class AbilityRunner : public IAbilityRunner {
public:
    void RunAbility(Board& board, Item& item, ItemAction complete) override;
    void RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) override;
};
