/*
 * Chooses the hit effect by the layers left: Wafer below 3, Wafer2 from 3 up.
 */
#include "board/panels/WaferPanel.h"

#include "board/BoardFeedback.h"

void WaferPanel::OnHit() {
    if (Defence < 3) {
        BoardFeedback::Effect(m_Board, BoardEffect::Wafer, Defence);
    } else {
        BoardFeedback::Effect(m_Board, BoardEffect::Wafer2, 0);
    }
    BoardFeedback::Sound("w_crush");
}
