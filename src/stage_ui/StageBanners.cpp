#include "stage_ui/StageBanners.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "shell/SoundManager.h"

namespace {

// Over the board, under the goal bar; in front of every other HUD widget.
constexpr engine::Vector3 kBannerAt{0, 80, 0};
constexpr engine::Vector2 kBannerSize{620, 150};
constexpr int kBannerDepth = 40;
constexpr int kBannerFont = 64;

struct ComboLine {
    const char* words;
    const char* voice;
};

// By combo value from 4; the last serves every higher value.
constexpr ComboLine kComboLines[] = {
    {"WELL DONE!", "compose_well_done"}, {"PERFECT!", "compose_perfect"},
    {"VICTORY!", "compose_victory"},     {"FANTASTIC!", "compose_fantastic"},
    {"AMAZING!", "compose_amazing"},     {"FOLLOW ME!", "compose_follow me"},
};

const ComboLine& LineOf(int combo) {
    constexpr int last = static_cast<int>(std::size(kComboLines)) - 1;
    int i = combo - StageBanners::kFirstBannerCombo;
    if (i < 0) i = 0;
    if (i > last) i = last;
    return kComboLines[i];
}

}  // namespace

std::string StageBanners::ComboWords(int combo) {
    return LineOf(combo).words;
}

std::string StageBanners::ComboVoice(int combo) {
    return LineOf(combo).voice;
}

void StageBanners::Awake() {
    ComboBanner = MakeBanner("ComboText", "ui_banner_combo", "WELL DONE!", &ComboLabel);
    ComboCountLabel =
        engine::UITools::AddLabel(*ComboBanner, "ComboCount", "", 36, kBannerDepth + 2);
    ComboCountLabel->transform().SetLocalPosition({0, -48, 0});
    ShuffleBanner = MakeBanner("ShufflingText", "ui_banner_shuffle", "SHUFFLE!", nullptr);
    BonusTimeBanner = MakeBanner("BonusTimeText", "ui_banner_bonus", "BONUS TIME!", nullptr);
    m_StageEnd = StageLifetime::OnEnd([this] { HideAll(); });
}

engine::GameObject* StageBanners::MakeBanner(const std::string& name, const std::string& sprite,
                                             const std::string& text, engine::UILabel** label) {
    engine::GameObject* banner = engine::UITools::AddChild(gameObject(), name);
    banner->transform().SetLocalPosition(kBannerAt);
    engine::UITools::AddSprite(*banner, "Bg", sprite, kBannerSize, kBannerDepth);
    engine::UILabel* words =
        engine::UITools::AddLabel(*banner, "Label", text, kBannerFont, kBannerDepth + 1);
    words->SetBold(true);
    words->SetEffect(engine::TextEffect::Outline, engine::Color::FromBytes(90, 30, 110));
    if (label != nullptr) *label = words;
    banner->SetActive(false);
    return banner;
}

void StageBanners::Show(engine::GameObject& banner) {
    engine::Transform& t = banner.transform();
    engine::Tweens::Kill(t);
    banner.SetActive(true);
    t.SetLocalScale({0.2f, 0.2f, 1});
    engine::Sequence::Create()
        .SetTarget(t)
        .Append(engine::Tween::Scale(t, 1.0f, kBannerGrowTime))
        .AppendInterval(kBannerTime - kBannerGrowTime)
        .OnComplete([&banner] { banner.SetActive(false); });
}

void StageBanners::ComboText(int combo) {
    if (combo < kFirstBannerCombo) return;
    ComboLabel->SetText(ComboWords(combo));
    ComboCountLabel->SetText(std::to_string(combo) + " COMBO");
    Show(*ComboBanner);
    SoundManager::Instance().PlayEffect(ComboVoice(combo), false, 1.0f);
}

void StageBanners::ShufflingText() {
    Show(*ShuffleBanner);
}

void StageBanners::BonusTime() {
    Show(*BonusTimeBanner);
}

void StageBanners::HideAll() {
    for (engine::GameObject* banner : {ComboBanner, ShuffleBanner, BonusTimeBanner}) {
        engine::Tweens::Kill(banner->transform());
        banner->SetActive(false);
    }
}
