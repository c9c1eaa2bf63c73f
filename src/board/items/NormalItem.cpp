#include "board/items/NormalItem.h"

#include <utility>

#include "shell/SoundManager.h"

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    if (combo) return DestoryScore * ComboCount();
    return DestoryScore;
}

void NormalItem::Brust(ItemAction Complete) {
    Item::Brust(nullptr);
    m_LastEffectScale = 0.0f;
    if (m_BrustEffect) {
        if (m_isRainbowBurst) {
            m_isRainbowBurst = false;
            RainbowBurstEffect();
        } else {
            m_LastEffectScale = 1.0f;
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
    m_LastEffectScale = 2.0f;
}
