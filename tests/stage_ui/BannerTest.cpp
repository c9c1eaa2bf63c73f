/*
 * Checks that the stage's banners show the right sprite, stay for their time and then return to
 * the object pool. The first fixture takes Text_Ani and Anim_Text copies straight from the pool,
 * from small templates built here. The second asks StageBanners for combo, shuffle and bonus
 * banners and looks at the active children of its layer. Times are counted in frames, with one
 * check just before the expected end and one just after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/StageLifetime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "stage_ui/Anim_Text.h"
#include "stage_ui/StageBanners.h"
#include "stage_ui/Text_Ani.h"

namespace {

const PoolTemplate kBanner{"PF_TextCombo", [](engine::GameObject& object) {
                               auto* banner = object.AddComponent<Text_Ani>();
                               // Seven sprites give the valid indexes 0 to 6.
                               for (int i = 0; i < 7; ++i) {
                                   banner->text_spr.push_back(engine::UITools::AddSprite(
                                       object, "Text" + std::to_string(i),
                                       "text_combo_" + std::to_string(i), {300, 80}, 10));
                               }
                           }};

const PoolTemplate kAnimText{"PF_AnimText", [](engine::GameObject& object) {
                                 object.AddComponent<engine::UISprite>()->SetSize({200, 60});
                                 auto clip = std::make_shared<engine::AnimationClip>();
                                 // The clip decides how long the text stays: 0.5 s is 30 frames.
                                 clip->length = 0.5f;
                                 object.AddComponent<engine::Animation>()->SetClip(clip);
                                 // Added last, when the sprite and the animation it works with are
                                 // already on the object.
                                 object.AddComponent<Anim_Text>();
                             }};

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        pool = engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        parent = engine::UITools::AddChild(*engine::UITools::CreateRoot(), "HUD");
        engine::Engine::Step();
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }

    ObjectPool* pool = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(BannerTest, BannerShowsOneSpriteAndGoesBackAfterTwoSeconds) {
    struct Case {
        int index;
        int shown;  // -1: none
    };
    // 7 is one past the last sprite and -1 is below the first: both show nothing and leave sel_spr
    // null, but the banner must still go back to its pool.
    const Case cases[] = {{0, 0}, {6, 6}, {7, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* banner = pool->GetObject<Text_Ani>(kBanner, parent);
        banner->SetTextAni(c.index);
        // A pooled banner may have shown another sprite before, so every sprite is checked, not
        // just the chosen one.
        for (std::size_t i = 0; i < banner->text_spr.size(); ++i) {
            EXPECT_EQ(banner->text_spr[i]->gameObject().activeSelf(),
                      static_cast<int>(i) == c.shown);
        }
        EXPECT_EQ(banner->sel_spr != nullptr, c.shown >= 0);
        // 118 frames are just short of 2 s; three more make 121 and pass it.
        Frames(118);
        EXPECT_TRUE(banner->gameObject().activeSelf());
        Frames(3);
        EXPECT_FALSE(banner->gameObject().activeSelf()) << "back in its pool";
    }
}

TEST_F(BannerTest, AnimatedTextGoesBackWhenItsClipHasPlayed) {
    auto* text = pool->GetObject<Anim_Text>(kAnimText, parent);
    ASSERT_NE(text->m_Anim, nullptr);
    text->SetSprite("text_bonus_time");
    ASSERT_NE(text->m_UISpr, nullptr);
    EXPECT_EQ(text->m_UISpr->spriteName(), "text_bonus_time");
    EXPECT_TRUE(text->m_Anim->isPlaying());
    // After 28 frames the 30-frame clip still runs; after 32 it has ended and the text must be
    // gone.
    Frames(28);
    EXPECT_TRUE(text->gameObject().activeSelf());
    Frames(4);
    EXPECT_FALSE(text->gameObject().activeSelf());
}

class StageBannersTest : public BannerTest {
protected:
    void SetUp() override {
        BannerTest::SetUp();
        engine::Tweens::Install();
        banners = engine::UITools::AddChild(*parent, "StageBanners")->AddComponent<StageBanners>();
        Frames(1);
    }
    // Looks at the direct children of the layer and skips inactive ones, so a copy returned to the
    // pool doesn't count.
    std::vector<engine::GameObject*> Shown() const {
        std::vector<engine::GameObject*> shown;
        engine::GameObject& layer = banners->gameObject();
        for (std::size_t i = 0; i < layer.childCount(); ++i)
            if (layer.GetChild(i)->activeSelf()) shown.push_back(layer.GetChild(i));
        return shown;
    }

    StageBanners* banners = nullptr;
};

TEST_F(StageBannersTest, CombosAndTheShuffleShowOnePooledTextAniSprite) {
    struct Case {
        int combo;  // 0: the shuffle
        int index;  // -1: no banner
    };
    // The index is the combo less 4, held at 5 from combo 9 on: 6 gives 2, and 14 gives 5 rather
    // than 10. Below 4 there is no banner, and the shuffle has index 6 to itself.
    const Case cases[] = {{3, -1}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {14, 5}, {0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        if (c.combo == 0) {
            banners->ShufflingText();
        } else {
            banners->ComboText(c.combo);
        }
        const std::vector<engine::GameObject*> shown = Shown();
        if (c.index < 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        auto* text = shown[0]->GetComponent<Text_Ani>();
        ASSERT_NE(text, nullptr) << "a copy of " << StageBanners::ComboPool().name;
        ASSERT_EQ(text->text_spr.size(), 7u);
        EXPECT_EQ(text->sel_spr, text->text_spr[static_cast<std::size_t>(c.index)]);
        // Each sprite name used here must have words to go with it.
        EXPECT_FALSE(StageBanners::BannerWords(text->sel_spr->spriteName()).empty());
        Frames(121);
        EXPECT_TRUE(Shown().empty()) << "back in its pool after 2 s";
    }
}

TEST_F(StageBannersTest, ComboBannersSpeakTheirWords) {
    // The voice follows the same steps as the sprites: 9 and 30 share the last one.
    const struct {
        int combo;
        const char* voice;
    } cases[] = {{4, "compose_well_done"}, {5, "compose_perfect"}, {6, "compose_victory"},
                 {7, "compose_fantastic"}, {8, "compose_amazing"}, {9, "compose_follow me"},
                 {30, "compose_follow me"}};
    for (const auto& c : cases) EXPECT_EQ(StageBanners::ComboVoice(c.combo), c.voice) << c.combo;
}

TEST_F(StageBannersTest, BonusBannerGoesBackAfterItsTimeAndIsTakenAgain) {
    banners->BonusTime();
    std::vector<engine::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    engine::GameObject* first = shown[0];
    // The bonus banner comes from a different template than the combos, one without Text_Ani.
    EXPECT_EQ(first->GetComponent<Text_Ani>(), nullptr);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1.0f);
    Frames(64);  // 1.1 s is 66 frames
    EXPECT_TRUE(first->activeSelf());
    Frames(3);
    EXPECT_TRUE(Shown().empty());
    banners->BonusTime();
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    // The same object must come back, which shows that the banner was returned to the pool and not
    // destroyed.
    EXPECT_EQ(shown[0], first) << "the pooled copy serves again";
}

TEST_F(StageBannersTest, AnEndingStageTakesItsBannersBack) {
    banners->ComboText(6);
    banners->ShufflingText();
    banners->BonusTime();
    // The combo and the shuffle use the same template, so the pool has to hand out two copies of
    // it at once.
    EXPECT_EQ(Shown().size(), 3u);
    StageLifetime::End();
    // The banners are gone as soon as End returns, with no frame stepped.
    EXPECT_TRUE(Shown().empty());
    // Runs past the 2 s the old banners had left, so anything still pending from them would strike
    // before the new one is asked for.
    Frames(130);
    banners->ComboText(4);
    EXPECT_EQ(Shown().size(), 1u) << "banners still come after a restart";
}

}  // namespace
