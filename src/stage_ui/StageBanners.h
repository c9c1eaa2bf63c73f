#pragma once

#include <string>

#include "board/StageLifetime.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "match/ports/IStageBanners.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The banners that pop up over the board on the stage HUD: combo, shuffle and bonus time,
// each shown for a moment and then hidden.
class StageBanners : public engine::Behaviour, public IStageBanners {
public:
    static constexpr float kBannerTime = 1.1f;
    static constexpr float kBannerGrowTime = 0.15f;
    // Combo values from here on have their own banner.
    static constexpr int kFirstBannerCombo = 4;

    // Set by the scene that builds the banners; goes with them.
    engine::PortRegistration m_Port;
    void ComboText(int combo) override;
    void ShufflingText() override;
    void BonusTime() override;

    // The banner's words and its voice for a combo value of 4 or more.
    static std::string ComboWords(int combo);
    static std::string ComboVoice(int combo);

    engine::GameObject* ComboBanner = nullptr;
    engine::UILabel* ComboLabel = nullptr;
    engine::UILabel* ComboCountLabel = nullptr;
    engine::GameObject* ShuffleBanner = nullptr;
    engine::GameObject* BonusTimeBanner = nullptr;

protected:
    void Awake() override;

private:
    engine::GameObject* MakeBanner(const std::string& name, const std::string& sprite,
                                   const std::string& text, engine::UILabel** label);
    void Show(engine::GameObject& banner);
    void HideAll();

    StageLifetime::Subscription m_StageEnd;
};
