/*
 * Plays the cover's hit effect and, at Defence 0, hits the stele on the same cell, which decides
 * whether it is uncovered.
 */
#include "board/panels/SteleHidePanel.h"

#include "board/Board.h"
#include "board/BoardFeedback.h"

void SteleHidePanel::OnHit() {
    BoardFeedback::Effect(m_Board, BoardEffect::SteleHide, Defence);
    BoardFeedback::Sound("w_crush");
    if (Defence == 0) CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    if (m_Board == nullptr) return;
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, nullptr);
}
