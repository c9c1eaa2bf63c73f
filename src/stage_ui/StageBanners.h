#pragma once

#include <string>
#include <string_view>

#include "board/StageLifetime.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "match/ports/IStageBanners.h"

struct PoolTemplate;

// The banners that pop up over the board on the stage HUD, taken from the object pool:
// combo and shuffle banners are `Text_Ani` copies of "PF_TextCombo" showing one of their
// seven sprites, the bonus-time banner a copy of "PF_TextBonus" given back after 1.1 s.
class StageBanners : public engine::Behaviour, public IStageBanners {
public:
    static constexpr float kBonusBannerTime = 1.1f;
    static constexpr float kBannerGrowTime = 0.15f;
    // Combo values from here on have their own banner.
    static constexpr int kFirstBannerCombo = 4;
    // The banner index of the shuffling banner; 0..5 are the combo banners.
    static constexpr int kShufflingIndex = 6;

    static const PoolTemplate& ComboPool();
    static const PoolTemplate& BonusPool();

    // Set by the scene that builds the banners; goes with them.
    engine::PortRegistration m_Port;
    void ComboText(int combo) override;
    void ShufflingText() override;
    void BonusTime() override;

    // The banner index and the voice for a combo value of 4 or more.
    static int ComboIndex(int combo);
    static std::string ComboVoice(int combo);
    // The words a banner sprite shows; empty for names that are not a banner's.
    static std::string BannerWords(std::string_view spriteName);

protected:
    void Start() override;

private:
    void ShowTextAni(int index);

    StageLifetime::Subscription m_StageEnd;
};
