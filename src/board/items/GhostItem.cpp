/*
 * Sets up the ghost's resting look and hands its burst, alone or combined, to the gimmick
 * abilities port, which takes over the completion.
 */
#include "board/items/GhostItem.h"

#include <utility>

#include "board/ports/IGimmickAbilities.h"
#include "engine/base/Port.h"

void GhostItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    Item::Init(board, type, color, val, false);
    // Must follow Item::Init, which picks a sprite from the colour; this puts sprite 0 back
    // whatever the colour was.
    InitSprite();
}

void GhostItem::InitSprite() {
    Animation_Stop();
    SetSprite(0);
}

void GhostItem::Brust(ItemAction Complete) {
    IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get();
    if (abilities == nullptr || m_Board == nullptr) {
        if (Complete) Complete();
        return;
    }
    // The last argument separates the two paths: false for a plain burst, true for a combined one.
    abilities->Ability_Ghost(*m_Board, std::move(Complete), false);
}

void GhostItem::CombineBrust(ItemType combinetype, ItemAction Complete) {
    if (combinetype == ItemType::None) {
        m_Conbinetype = ItemType::None;
        return;
    }
    m_Conbinetype = combinetype;
    m_CombineType = combinetype;
    if (!CheckCombine(combinetype) || m_Board == nullptr) return;
    if (IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get())
        abilities->Ability_Ghost(*m_Board, std::move(Complete), true);
}
