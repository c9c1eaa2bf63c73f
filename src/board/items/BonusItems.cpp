/*
 * Both bursts hand their effect to the IGimmickAbilities port; the cross completes by itself,
 * while the bomb passes Complete on to the ability.
 */
#include <utility>

#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/ports/IGimmickAbilities.h"
#include "engine/base/Port.h"

void BonusCrossItem::Brust(ItemAction Complete) {
    // The piece ends at once; the cross of bursts goes on without it.
    if (IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get()) {
        if (m_Board != nullptr) abilities->Ability_BonusCross(*m_Board);
    }
    if (Complete) Complete();
}

void BonusBombItem::Brust(ItemAction Complete) {
    IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get();
    // With no port or no board nothing would take the callback, so it is run here and the burst
    // still ends.
    if (abilities == nullptr || m_Board == nullptr) {
        if (Complete) Complete();
        return;
    }
    abilities->Ability_BonusBomb(*m_Board, std::move(Complete));
}
