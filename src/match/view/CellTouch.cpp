#include "match/view/CellTouch.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"

void CellTouch::OnPointerDown(const engine::PointerEvent& /*event*/) {
    m_Pressed = m_Board != nullptr ? m_Board->m_Item.get() : nullptr;
    if (m_Pressed != nullptr) {
        m_Pressed->OnPress();
    } else if (m_Board != nullptr && !m_Board->m_ListPanel.empty()) {
        m_Board->m_ListPanel.back()->OnPress();
    }
}

void CellTouch::OnPointerEnter(const engine::PointerEvent& event) {
    if (!event.pressed || m_Board == nullptr || !m_Board->m_Item) return;
    m_Board->m_Item->OnEnter();
}

void CellTouch::OnPointerUp(const engine::PointerEvent& /*event*/) {
    // The pressed piece may have left the board meanwhile; only a piece still on this
    // cell hears its release.
    if (m_Pressed != nullptr && m_Board != nullptr && m_Board->m_Item.get() == m_Pressed) {
        m_Pressed->OnRelease();
    } else {
        Item::SwitchStart = false;
    }
    m_Pressed = nullptr;
}
