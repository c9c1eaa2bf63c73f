/*
 * Drives StageItem by hand on one plain object, without booting the world map. Each test gets a
 * fresh item whose sprites, label, stars and creation callbacks have been wired by the fixture,
 * calls one of its setting methods and reads the widgets back. The item calls the callbacks itself
 * with a parent, so the gate sign and gold boxes come into being during the test. The last test
 * uses the same object to check how PoolScroller looks up its list and its buttons.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWrapContent.h"
#include "worldmap/PoolScroller.h"
#include "worldmap/StageItem.h"
#include "worldmap/gateway.h"

namespace {

class StageItemTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object_ = engine::GameObject::Create("StageItem");
        item_ = object_->AddComponent<StageItem>();
        item_->BG = engine::UITools::AddSprite(*object_, "BG", "stage_5", {140, 140}, 1);
        item_->stageNumberLabel = engine::UITools::AddLabel(*object_, "Number", "", 30, 2);
        for (int i = 0; i < StageItem::StarCount; ++i)
            item_->star[static_cast<std::size_t>(i)] =
                engine::UITools::AddChild(*object_, "Star" + std::to_string(i));
        // The sign is handed over inactive, so the gate test's active check proves that
        // GateWaySetting switched it on.
        item_->GateWay = [](engine::GameObject& parent) {
            engine::GameObject* sign = engine::UITools::AddChild(parent, "GateWay");
            auto* gate = sign->AddComponent<gateway>();
            gate->bg = engine::UITools::AddSprite(*sign, "bg", "", {100, 100}, 3);
            gate->needstar = engine::UITools::AddLabel(*sign, "needstar", "", 24, 4);
            sign->SetActive(false);
            return gate;
        };
        item_->closeGoldBox = [](engine::GameObject& parent) {
            return engine::UITools::AddChild(parent, "closeGoldBox");
        };
        item_->openGoldBox = [](engine::GameObject& parent) {
            return engine::UITools::AddChild(parent, "openGoldBox");
        };
    }
    void TearDown() override {
        // Goes before the base tear-down, in reverse of SetUp. item_ is a component of this object
        // and needs no cleanup of its own.
        engine::GameObject::Destroy(object_);
        EngineTest::TearDown();
    }

    engine::GameObject* object_ = nullptr;
    StageItem* item_ = nullptr;
};

TEST_F(StageItemTest, TheGateSignShowsItsStarsOnTheBackgroundOfItsNumber) {
    item_->m_NeedStar = 24;
    // The gate index counts from 0 and the sprite name from 1, so gate 2 gets 3_GateWay.
    item_->GateWaySetting(2);
    auto* gate = object_->GetComponentInChildren<gateway>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->gameObject().activeSelf());
    EXPECT_EQ(gate->needstar->text(), "24");
    EXPECT_EQ(gate->bg->spriteName(), "3_GateWay");
}

TEST_F(StageItemTest, TheGoldBoxOpensIntoItsOpenedCopy) {
    item_->GoldBoxSetting();
    ASSERT_NE(item_->cgoldbox, nullptr);
    ASSERT_NE(item_->ogoldbox, nullptr);
    EXPECT_EQ(item_->cgoldbox->transform().localPosition(), StageItem::GoldBoxPosition);
    EXPECT_TRUE(item_->cgoldbox->activeSelf());
    EXPECT_FALSE(item_->ogoldbox->activeSelf());
    // GoldBoxSetting has already created both boxes; the change swaps which one is active.
    item_->ChangeGoldBox();
    EXPECT_FALSE(item_->cgoldbox->activeSelf());
    EXPECT_TRUE(item_->ogoldbox->activeSelf());
}

TEST_F(StageItemTest, NumberAndStarsFollowTheButtonsValues) {
    // The item holds a 0-based index and the label shows index plus one: 41 reads 42.
    item_->m_stageNumber = 41;
    item_->StageNumberSetting();
    EXPECT_EQ(item_->stageNumberLabel->text(), "42");
    item_->stagestarsetting(2);
    EXPECT_TRUE(item_->star[0]->activeSelf());
    EXPECT_TRUE(item_->star[1]->activeSelf());
    EXPECT_FALSE(item_->star[2]->activeSelf());
}

TEST_F(StageItemTest, ThePoolScrollerTakesTheListOnItsObjectAndFindsRowButtons) {
    auto* scroller = object_->AddComponent<PoolScroll::PoolScroller>();
    // The null answer must not stick: a list added after the scroller is still found by the next
    // call.
    EXPECT_EQ(scroller->Content(), nullptr);
    auto* list = object_->AddComponent<engine::UIWrapContent>();
    EXPECT_EQ(scroller->Content(), list);
    EXPECT_EQ(scroller->Item(*object_), item_);
    engine::GameObject* bare = engine::UITools::AddChild(*object_, "Bare");
    // Bare's parent does carry a StageItem, so null shows that the lookup does not climb to
    // parents.
    EXPECT_EQ(scroller->Item(*bare), nullptr);
}

}  // namespace
