#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "stage_ui/Anim_Text.h"
#include "stage_ui/Text_Ani.h"

namespace {

const PoolTemplate kBanner{"PF_TextCombo", [](engine::GameObject& object) {
                               auto* banner = object.AddComponent<Text_Ani>();
                               for (int i = 0; i < 7; ++i) {
                                   banner->text_spr.push_back(engine::UITools::AddSprite(
                                       object, "Text" + std::to_string(i),
                                       "text_combo_" + std::to_string(i), {300, 80}, 10));
                               }
                           }};

const PoolTemplate kAnimText{"PF_AnimText", [](engine::GameObject& object) {
                                 object.AddComponent<engine::UISprite>()->SetSize({200, 60});
                                 auto clip = std::make_shared<engine::AnimationClip>();
                                 clip->length = 0.5f;
                                 object.AddComponent<engine::Animation>()->SetClip(clip);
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
    const Case cases[] = {{0, 0}, {6, 6}, {7, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* banner = pool->GetObject<Text_Ani>(kBanner, parent);
        banner->SetTextAni(c.index);
        for (std::size_t i = 0; i < banner->text_spr.size(); ++i) {
            EXPECT_EQ(banner->text_spr[i]->gameObject().activeSelf(),
                      static_cast<int>(i) == c.shown);
        }
        EXPECT_EQ(banner->sel_spr != nullptr, c.shown >= 0);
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
    Frames(28);
    EXPECT_TRUE(text->gameObject().activeSelf());
    Frames(4);
    EXPECT_FALSE(text->gameObject().activeSelf());
}

}  // namespace
