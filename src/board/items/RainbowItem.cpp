/*
 * Switches a rainbow piece between its resting and its charged look. Init and Destroy put it to
 * rest, while a burst, a combined burst or SetThunder charges it. Brust also holds m_DropAnim on
 * the cell until the base reports completion.
 */
#include "board/items/RainbowItem.h"

#include <utility>

#include "board/Board.h"

void RainbowItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    SetSprite(0);
    Rest();
}

// The charged look lasts until the cell takes the piece away after its completion.
void RainbowItem::Brust(ItemAction Complete) {
    // The callback captures the cell and not the piece, so it needs nothing of the piece when it
    // runs.
    Board* cell = m_Board;
    if (cell != nullptr) cell->m_DropAnim = true;
    OnBrustEffect();
    Item::Brust([cell, complete = std::move(Complete)] {
        // Lowered before completing, so that whatever the completion starts finds the flag already
        // down.
        if (cell != nullptr) cell->m_DropAnim = false;
        if (complete) complete();
    });
}

void RainbowItem::CombineBrust(ItemType combinetype, ItemAction Complete) {
    OnBrustEffect();
    Item::CombineBrust(combinetype, std::move(Complete));
}

void RainbowItem::Destroy() {
    Rest();
    Item::Destroy();
}

void RainbowItem::SetThunder() {
    SetSprite(1);
    OnBrustEffect();
}

void RainbowItem::OnBrustEffect() {
    m_AnimState = "rainbow item";
    m_AnimPlay = true;
    m_SpinSpeed = BrustRotateSpeed;
}

void RainbowItem::offBrustEffect() {
    // Only playback stops; the state name and the fast spin last until Rest.
    m_AnimPlay = false;
}

void RainbowItem::OnAnimationEnd() {
    m_SpinSpeed = BrustRotateSpeed;
}

void RainbowItem::Rest() {
    m_AnimState = "idle";
    m_AnimPlay = false;
    m_SpinSpeed = RotateSpeed;
}
