/*
 * Plays the fireworks of a stage clear around the clear character. Awake builds the character, its
 * text and four groups of eight sparks; Init resets whatever an earlier showing left behind and
 * starts two independent runs, the character's own timeline and the firework routine. The
 * fireworks end after about 1.68 seconds, before the character closes the celebration at 2.2
 * seconds.
 */
#include "popups/StageClearPop.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "popups/StageClearCharacter.h"
#include "shell/SoundManager.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"

namespace {

// Sets both how many sparks each effect gets and the angle between them in PlayEffect: eight
// sparks stand 45 degrees apart.
constexpr int kSparks = 8;
constexpr float kSparkReach = 170;
constexpr float kBurstTime = 0.6f;
// Longer than EffectInterval, so the next whistle starts before the previous bang.
constexpr float kWhistleToBang = 0.4f;
// Where the fireworks go off around the character.
constexpr engine::Vector2 kEffectAt[StageClearPop::Effects] = {
    {-200, 330}, {210, 260}, {-150, -250}, {190, -330}};
constexpr const char* kSparkSprites[StageClearPop::Effects] = {
    "particle_star_yellow", "particle_star_pink", "particle_star_sky", "particle_star_orange"};

}  // namespace

void StageClearPop::Awake() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    engine::GameObject* actor = UITools::AddChild(self, "StageClearCharacter");
    stageclearcharacter =
        UITools::AddSprite(*actor, "stageclearcharacter", "clear_character_pink", {320, 320}, 3);
    character = actor->AddComponent<StageClearCharacter>();
    // The text is a child of the popup and not of the character, so it keeps its place while the
    // character drops.
    engine::UILabel* text = UITools::AddLabel(self, "cleartxt_ani", "", 84, 6);
    text->SetBold(true);
    text->SetColor(engine::Color::FromBytes(255, 214, 64));
    text->SetEffect(engine::TextEffect::Outline, PopupWidgets::TextColor);
    text->transform().SetLocalPosition({0, 200, 0});
    character->cleartxt_ani = &text->gameObject();
    EffectObject = UITools::AddChild(self, "EffectObject");
    for (int i = 0; i < Effects; ++i) {
        engine::GameObject* effect =
            UITools::AddChild(*EffectObject, "effectstar" + std::to_string(i));
        effect->transform().SetLocalPosition({kEffectAt[i].x, kEffectAt[i].y, 0});
        for (int s = 0; s < kSparks; ++s) {
            UITools::AddSprite(*effect, "spark" + std::to_string(s), kSparkSprites[i], {44, 44}, 5);
        }
        effectstar.push_back(effect);
    }
}

// Needs Awake to have filled effectstar and the character. It can be called again for every clear.
void StageClearPop::Init() {
    effect_index = 0;
    StopAllCoroutines();
    for (engine::GameObject* effect : effectstar) {
        // A tween left from an interrupted showing would go on pulling its spark away from the
        // centre during the new burst.
        for (std::size_t s = 0; s < effect->childCount(); ++s)
            engine::Tweens::Kill(effect->GetChild(s)->transform());
        effect->SetActive(false);
    }
    // EffectRoutine hides this parent at its end, so a second showing would have no fireworks
    // without this.
    EffectObject->SetActive(true);
    stageclearcharacter->gameObject().SetActive(true);
    character->cleartxt_ani->GetComponent<engine::UILabel>()->SetText(
        PopupWidgets::Text(TextRows::StageClear));
    character->Play();
    StartCoroutine(EffectRoutine());
}

// Effects start at 0, 0.32, 0.64 and 0.96 seconds. The last burst ends at 1.56, and the parent is
// hidden at 4 * 0.32 + 0.4 = 1.68 seconds, after all sparks have arrived.
engine::Routine StageClearPop::EffectRoutine() {
    for (engine::GameObject* effect : effectstar) {
        effect->SetActive(true);
        PlayEffect(*effect);
        ++effect_index;
        // Runs beside this routine instead of being awaited, as waiting for the bang would delay
        // the next effect.
        StartCoroutine(SoundRoutine());
        co_await engine::WaitForSeconds{EffectInterval};
    }
    co_await engine::WaitForSeconds{EffectTail};
    EffectObject->SetActive(false);
}

engine::Routine StageClearPop::SoundRoutine() {
    SoundManager::Instance().PlayEffect("firework_whistle", false, 0.5f);
    co_await engine::WaitForSeconds{kWhistleToBang};
    SoundManager::Instance().PlayEffect("hiscore", false, 1.0f);
}

void StageClearPop::PlayEffect(engine::GameObject& effect) {
    for (std::size_t s = 0; s < effect.childCount(); ++s) {
        engine::Transform& spark = effect.GetChild(s)->transform();
        // Spark 0 flies right to (170, 0) and spark 2, at a quarter turn, up to (0, 170). The cast
        // keeps the division in floating point.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSparks;
        // After an earlier burst the sparks lie at the rim with scale 0.2, so both values go back
        // to the start first.
        spark.SetLocalPosition({0, 0, 0});
        spark.SetLocalScale({1, 1, 1});
        engine::Tween::LocalMove(
            spark, {std::cos(angle) * kSparkReach, std::sin(angle) * kSparkReach, 0}, kBurstTime)
            .SetEase(engine::Ease::OutCubic);
        engine::Tween::Scale(spark, 0.2f, kBurstTime).SetEase(engine::Ease::InQuad);
    }
}
