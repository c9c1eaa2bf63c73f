/*
 * Scores and bursts the ordinary piece. A burst runs the base first, then the effect and the
 * sound, each behind its own switch, and completes before returning. A rainbow flag set beforehand
 * swaps the normal effect for one at double scale.
 */
#include "board/items/NormalItem.h"

#include <utility>

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "shell/SoundManager.h"

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    // A combo count of 3 triples the score.
    if (combo) return DestoryScore * ComboCount();
    return DestoryScore;
}

void NormalItem::Brust(ItemAction Complete) {
    Item::Brust(nullptr);
    if (m_BrustEffect) {
        if (m_isRainbowBurst) {
            // Cleared as it is used, so a later burst of the same piece is back at scale 1.
            m_isRainbowBurst = false;
            RainbowBurstEffect();
        } else {
            ShowBrustEffect(1.0f);
        }
    }
    if (m_BrustSound) {
        if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("combo1", false, 1.0f);
    }
    if (Complete) Complete();
}

void NormalItem::CombineBrust(ItemType combinetype, ItemAction Complete) {
    Item::CombineBrust(combinetype, nullptr);
    if (Complete) Complete();
}

void NormalItem::RainbowBurstEffect() {
    ShowBrustEffect(2.0f);
}

void NormalItem::ShowBrustEffect(float scale) const {
    if (m_Board != nullptr && m_Board->MatchMgr != nullptr) {
        m_Board->MatchMgr->BrustEffect(*m_Board, m_Color, scale);
    }
}
