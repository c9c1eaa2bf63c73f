#include "board/panels/LollyCagePanel.h"

#include "board/BoardFeedback.h"

void LollyCagePanel::OnHit() {
    BoardFeedback::Effect(m_Board, BoardEffect::LollyCage, Defence == 0 ? 1 : 0);
    // The outer ring of sticks falls off with the first of three hits.
    if (Defence == 2) BoardFeedback::Effect(m_Board, BoardEffect::LollyCage2, 2);
    BoardFeedback::Sound("cage_destroy");
}
