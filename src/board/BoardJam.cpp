#include "board/Board.h"

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate() {
    if (m_IsJamBoard || !IsJamPanelPossible()) return;
    GenPanel(PanelType::Jam, -1, 0, "");
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    if (IsJamPanelPossible()) {
        JamPanelCreate();
        return true;
    }
    // Cells that never take part in goals let the jam pass on.
    return IsPanelNeverMission();
}
