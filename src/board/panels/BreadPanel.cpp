/*
 * Chooses the effect and sound of a hit by the defence left, with a separate pair for the hit that
 * leaves 0.
 */
#include "board/panels/BreadPanel.h"

#include "board/BoardFeedback.h"

void BreadPanel::OnHit() {
    if (Defence != 0) {
        BoardFeedback::Effect(m_Board, BoardEffect::Bread2, Defence);
        BoardFeedback::Sound("defense_destroy");
    } else {
        BoardFeedback::Effect(m_Board, BoardEffect::Bread, 0);
        BoardFeedback::Sound("defense_destroy2");
    }
}
