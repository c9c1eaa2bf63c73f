#pragma once

#include <memory>

#include "board/items/Item.h"

class Board;

// Runs the ability of a special piece when it bursts. The abilities live in a higher
// subsystem that registers its runner at start-up; without one a special piece bursts as a
// plain piece.
class IAbilityRunner {
public:
    virtual ~IAbilityRunner() = default;

    // Starts the ability of `item` on its cell; `complete` must be called exactly once.
    virtual void RunAbility(Board& board, Item& item, ItemAction complete) = 0;
    // Starts the combination burst of special piece `item` with the partner's kind (None:
    // `item` is the used partner); `complete` must be called exactly once.
    virtual void RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) = 0;

    static IAbilityRunner* Get() { return registered().get(); }
    // nullptr removes the runner.
    static void Set(std::shared_ptr<IAbilityRunner> runner) { registered() = std::move(runner); }

private:
    static std::shared_ptr<IAbilityRunner>& registered() {
        static std::shared_ptr<IAbilityRunner> runner;
        return runner;
    }
};
