#include "board/panels/IceCreamPanel.h"

#include "board/BoardFeedback.h"

void IceCreamPanel::OnHit() {
    BoardFeedback::Effect(m_Board, BoardEffect::IceCream, Defence);
    // A hit on any ice cream holds back this move's spread.
    m_IceCreamBrust = true;
    BoardFeedback::Sound("icecream_removed");
}
