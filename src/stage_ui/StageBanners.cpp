/*
 * Shows combo, shuffle and bonus banners using pooled objects. Start creates both pools and
 * subscribes to the stage's end, which returns whatever is still shown. Combo and shuffle banners
 * pass through ShowTextAni, where Text_Ani picks the sprite and schedules its own return; the
 * bonus banner has no such component, so BonusTime schedules it. One table ties a banner index to
 * its sprite, words and voice.
 */
#include "stage_ui/StageBanners.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "shell/SoundManager.h"
#include "stage_ui/HudPool.h"
#include "stage_ui/Text_Ani.h"

namespace {

// Over the board, under the goal bar; in front of every other HUD widget.
constexpr engine::Vector3 kBannerAt{0, 80, 0};
constexpr engine::Vector2 kBannerSize{620, 150};
constexpr int kBannerDepth = 40;
// Copies requested for each pool at the start.
constexpr int kPrewarm = 2;

// An empty voice marks a banner whose line names no sound.
struct BannerLine {
    const char* sprite;
    const char* words;
    const char* voice;
};

// By banner index: the combo banners of 4 to 9-or-more chains, then the shuffling banner.
constexpr BannerLine kTextAniLines[] = {
    {"ui_banner_combo_0", "WELL DONE!", "compose_well_done"},
    {"ui_banner_combo_1", "PERFECT!", "compose_perfect"},
    {"ui_banner_combo_2", "VICTORY!", "compose_victory"},
    {"ui_banner_combo_3", "FANTASTIC!", "compose_fantastic"},
    {"ui_banner_combo_4", "AMAZING!", "compose_amazing"},
    {"ui_banner_combo_5", "FOLLOW ME!", "compose_follow me"},
    {"ui_banner_shuffle", "SHUFFLE!", ""},
};
constexpr BannerLine kBonusLine{"ui_banner_bonus", "BONUS TIME!", ""};

const PoolTemplate kComboPool{
    "PF_TextCombo", [](engine::GameObject& object) {
        auto* banner = object.AddComponent<Text_Ani>();
        // Sprites are added in table order, because Text_Ani selects them by the same index. A new
        // combo line must go before the shuffle line, and kShufflingIndex must move with it.
        for (const BannerLine& line : kTextAniLines)
            banner->text_spr.push_back(engine::UITools::AddSprite(object, line.sprite, line.sprite,
                                                                  kBannerSize, kBannerDepth));
    }};

const PoolTemplate kBonusPool{"PF_TextBonus", [](engine::GameObject& object) {
                                  engine::UITools::AddSprite(object, kBonusLine.sprite,
                                                             kBonusLine.sprite, kBannerSize,
                                                             kBannerDepth);
                              }};

engine::GameObject* Take(const PoolTemplate& pool, engine::GameObject& parent) {
    engine::GameObject* banner = PoolTake(pool, parent);
    // Position and scale are set again on every take, as a reused copy may keep those of its last
    // showing.
    banner->transform().SetLocalPosition(kBannerAt);
    banner->transform().SetLocalScale({1, 1, 1});
    return banner;
}

}  // namespace

const PoolTemplate& StageBanners::ComboPool() {
    return kComboPool;
}

const PoolTemplate& StageBanners::BonusPool() {
    return kBonusPool;
}

int StageBanners::ComboIndex(int combo) {
    constexpr int last = kShufflingIndex - 1;
    const int index = combo - kFirstBannerCombo;
    // Clamped to the combo lines: 4 gives 0, 9 gives 5, and 12 would give 8 but is held at 5, so
    // the shuffle banner is never chosen here.
    return index < 0 ? 0 : (index > last ? last : index);
}

std::string StageBanners::ComboVoice(int combo) {
    return kTextAniLines[ComboIndex(combo)].voice;
}

std::string StageBanners::BannerWords(std::string_view spriteName) {
    // Compares by content, since a string_view is matched against the table's C string.
    for (const BannerLine& line : kTextAniLines)
        if (spriteName == line.sprite) return line.words;
    return spriteName == kBonusLine.sprite ? kBonusLine.words : "";
}

void StageBanners::Start() {
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->CreatePool(&kComboPool, kPrewarm);
        ObjectPool::Instance->CreatePool(&kBonusPool, kPrewarm);
    }
    // The banners of a stage that ends go back at once.
    m_StageEnd = StageLifetime::OnEnd([this] { PoolReturnShown(gameObject()); });
}

void StageBanners::ShowTextAni(int index) {
    // Without a pool no banner appears, yet ComboText still goes on to play its voice.
    if (ObjectPool::Instance == nullptr) return;
    engine::GameObject* banner = Take(kComboPool, gameObject());
    banner->GetComponent<Text_Ani>()->SetTextAni(index);
    // A short pop as it appears; the tween dies with the banner's return.
    engine::Transform& t = banner->transform();
    // Replaces the full scale set by Take; the tween then grows it from 0.2 to 1 in 0.15 s.
    t.SetLocalScale({0.2f, 0.2f, 1});
    engine::Tween::Scale(t, 1.0f, kBannerGrowTime);
}

void StageBanners::ComboText(int combo) {
    // Needed before ComboIndex, which would turn a combo of 3 into banner 0.
    if (combo < kFirstBannerCombo) return;
    ShowTextAni(ComboIndex(combo));
    SoundManager::Instance().PlayEffect(ComboVoice(combo), false, 1.0f);
}

void StageBanners::ShufflingText() {
    ShowTextAni(kShufflingIndex);
}

void StageBanners::BonusTime() {
    if (ObjectPool::Instance == nullptr) return;
    engine::GameObject* banner = Take(kBonusPool, gameObject());
    // Used as a timer only: its one step, at 1.1 s, gives the banner back.
    engine::Sequence::Create()
        .SetTarget(banner->transform())
        .InsertCallback(kBonusBannerTime, [banner] { PoolReturn(*banner); });
}
