/*
 * Looks up AbilityManager::Instance on every call and keeps no pointer, so a manager that appears
 * or goes between calls is noticed. The callback is either passed on or called here, never both.
 */
#include "abilities/AbilityRunner.h"

#include <utility>

#include "abilities/AbilityManager.h"

void AbilityRunner::RunAbility(Board& board, Item& item, ItemAction complete) {
    if (AbilityManager* abilities = AbilityManager::Instance) {
        abilities->RunAbility(board, item, std::move(complete));
    } else if (complete) {
        complete();
    }
}

void AbilityRunner::RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) {
    if (AbilityManager* abilities = AbilityManager::Instance) {
        abilities->RunCombine(board, item, partner, std::move(complete));
    } else if (complete) {
        complete();
    }
}
