/*
 * Raises the runner's count by one per wave while playing, and resets it to 1 when the cascade
 * ends. Bonus time leaves the count alone and notifies the bonus object instead.
 */
#include "match/score/ComboCounter.h"

#include <algorithm>
#include <string>

#include "data/enums/AchievementType.h"
#include "engine/base/Port.h"
#include "match/MatchManager.h"
#include "match/bonus/BonusTime.h"
#include "match/ports/IStageBanners.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

void ComboCounter::ComboPlus(bool sound) {
    if (sound) {
        // The voice uses the count before this wave is added: 1 plays combo1, while 6 is capped to
        // combo4.
        SoundManager::Instance().PlayEffect(
            "combo" + std::to_string(std::min(m_Mgr.ComboCnt, kTopVoice)), false, 1.0f);
    }
    if (m_Mgr.m_MatchState == MatchState::BonusTime) m_Mgr.m_Bonus->AddAppearColor();
    if (m_Mgr.m_MatchState == MatchState::Playing) m_Mgr.ComboCnt += 1;
}

void ComboCounter::ComboText() {
    m_Mgr.IsShowComboText = false;
    // Starting from 1, three waves leave 4, the lowest count that passes.
    if (m_Mgr.m_MatchState == MatchState::Playing && m_Mgr.ComboCnt > kBannerAbove) {
        if (auto* banners = engine::Port<IStageBanners>::Get()) banners->ComboText(m_Mgr.ComboCnt);
        m_Mgr.IsShowComboText = true;
        if (GameManager::Instance != nullptr)
            GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Combo, m_Mgr.ComboCnt);
    }
    m_Mgr.ComboCnt = 1;
}
