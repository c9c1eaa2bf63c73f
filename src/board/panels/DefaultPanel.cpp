/*
 * Picks the floor tile from the parity of the cell's column and row.
 */
#include "board/panels/DefaultPanel.h"

#include "board/Board.h"

void DefaultPanel::SetSprite(int /*def*/) {
    if (m_Board == nullptr || List_Sprite.empty()) return;
    // The mask also works below zero: X 2 and Y 5 give -3, and -3 & 1 is 1.
    const int index = (m_Board->X - m_Board->Y) & 1;
    if (index < static_cast<int>(List_Sprite.size())) ShowSprite(index);
}
