#include "board/items/ChameleonItem.h"

#include "board/BoardFeedback.h"

void ChameleonItem::Brust(ItemAction Complete) {
    if (m_BrustEffect) BoardFeedback::Effect(m_Board, BoardEffect::Chameleon);
    if (Complete) Complete();
}

float ChameleonItem::GetAnimTime(int skipframe) {
    return static_cast<float>(kChangeFrames - skipframe) / kFrameRate;
}

void ChameleonItem::Animation_Change(int skipframe) {
    m_Reverse = false;
    m_ChangeFrame = skipframe;
    BoardFeedback::Sound("magicbook_color_change");
}

void ChameleonItem::Animation_Change_Reverse(int skipframe) {
    m_Reverse = true;
    m_ChangeFrame = kChangeFrames - 1 - skipframe;
}
