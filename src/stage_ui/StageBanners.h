#pragma once

#include <string>
#include <vector>

#include "board/StageLifetime.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "match/ports/IStageBanners.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class UI_ThreeMatch;

// The texts that pop up over the board on the stage HUD: the floating score of each burst,
// and the combo, shuffle and bonus-time banners, each shown for a moment and then hidden.
class StageBanners : public engine::Behaviour, public IStageBanners {
public:
    static constexpr float kBannerTime = 1.1f;
    static constexpr float kBannerGrowTime = 0.15f;
    static constexpr float kScoreRise = 60.0f;
    static constexpr float kScoreTime = 0.8f;
    // Combo values from here on have their own banner.
    static constexpr int kFirstBannerCombo = 4;

    // Set by the scene that builds the banners; goes with them.
    engine::PortRegistration m_Port;
    // Floating scores are placed over the board through the HUD's cell positions.
    UI_ThreeMatch* m_Hud = nullptr;

    void ScoreText(int score, GoalFlightSource at, ColorType color) override;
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
    engine::UILabel* FreeScoreLabel();
    void HideAll();

    std::vector<engine::UILabel*> m_ScoreLabels;
    StageLifetime::Subscription m_StageEnd;
};
