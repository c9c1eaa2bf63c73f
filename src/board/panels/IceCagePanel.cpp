/*
 * Plays the effect and sound of a hit, passing the current Defence on to the effect.
 */
#include "board/panels/IceCagePanel.h"

#include "board/BoardFeedback.h"

void IceCagePanel::OnHit() {
    BoardFeedback::Effect(m_Board, BoardEffect::IceCage, Defence);
    BoardFeedback::Sound("ice_crush");
}
