/*
 * Runs the special pieces through a burst, a countdown, feeding, taking and replacement, and
 * checks what each one reports. Pieces are made through GenItem on a fixture cell, and their
 * results are read from the recorded effects, the null audio device and a CountingSink registered
 * as the goal keeper. Countdowns are driven by SwitchingListener::ApplyAll, which stands for one
 * move. The recorders add up over time, so a test that loops over cases clears them on each pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "BoardSound.h"
#include "CountingSink.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/items/JellyMon.h"
#include "board/items/SwitchingListener.h"
#include "board/items/TimeBombItem.h"
#include "board/ports/IMissionSink.h"

namespace {

using Shown = BoardFixture::ShownEffect;

class GimmickPiecesTest : public ::testing::Test, public BoardFixture {
protected:
    // The sink is built by its member initialiser, so it exists before SetUp hands it over, and
    // the fixture keeps it for the whole test.
    void SetUp() override { test_support::RegisterForTest<IMissionSink>(*sink); }
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
};

TEST_F(GimmickPiecesTest, BurstsShowTheirEffectPlayTheirSoundAndReportTheirGoal) {
    struct Case {
        ItemType type;
        ColorType color;
        std::vector<Shown> effects;
        const char* clip;  // empty: silent
    };
    const std::vector<Case> cases = {
        {ItemType::Donut, ColorType::None, {{BoardEffect::Donut, 0}}, "holycup_destroy"},
        {ItemType::Spiral, ColorType::None, {{BoardEffect::Spiral, 0}}, "spiral_destroy"},
        {ItemType::JellyBear, ColorType::RED, {{BoardEffect::NotPiece, 0}}, "bear_destroy"},
        {ItemType::TimeBomb, ColorType::BLUE, {{BoardEffect::TimeBomb, 0}}, "timebomb_destroy"},
        {ItemType::Chameleon, ColorType::GREEN, {{BoardEffect::Chameleon, 0}}, ""},
        {ItemType::Key, ColorType::YELLOW, {{BoardEffect::KeyBurst, 0}}, "combo1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new BoardSound for each case brings a new audio device, so the count of plays starts
        // from zero.
        BoardSound sound({"holycup_destroy", "spiral_destroy", "bear_destroy", "timebomb_destroy",
                          "combo1", "magicbook_color_change"});
        sink->items.clear();
        shownEffects.clear();
        Board* bd = At(4, 4);
        bd->Init(4, 4, stage);
        ASSERT_NE(bd->GenItem(c.type, c.color, 0, false, false, false), nullptr);
        bd->Brust(false, 0, true, false);
        EXPECT_EQ(bd->m_Item, nullptr);
        EXPECT_EQ(shownEffects, c.effects);
        if (*c.clip != '\0') {
            EXPECT_EQ(sound.PlaysOf(c.clip), 1);
        }
        // The cell hands every burst piece to the goal keeper once; the keeper's table decides
        // whether it counts.
        EXPECT_EQ(sink->items, std::vector<ItemType>{c.type});
    }
}

TEST_F(GimmickPiecesTest, TimeBombCountsDownEachMoveWarnsAtFiveAndPulsesAfterTheFirstChange) {
    // A first count of 4 is already within the warning range, so the burst effect is on from the
    // start. The pulse waits for the change from 4 to 3.
    stage.TimeBomb_FirstCount = 4;
    auto* bomb = static_cast<TimeBombItem*>(
        At(0, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
    EXPECT_EQ(bomb->m_TimeBombCnt(), 4);
    EXPECT_TRUE(bomb->BurstEffect);
    EXPECT_FALSE(bomb->m_Pulse);
    SwitchingListener::ApplyAll();
    EXPECT_EQ(bomb->m_TimeBombCnt(), 3);
    EXPECT_TRUE(bomb->m_Pulse);
}

TEST_F(GimmickPiecesTest, TimeBombAboveFiveStaysQuietAndACopyKeepsItsCount) {
    stage.TimeBomb_FirstCount = 7;
    auto* fresh = static_cast<TimeBombItem*>(
        At(0, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
    // With the last flag set, the number passed in becomes the bomb's count, here 2. The bomb
    // above passes 0 without the flag and takes the stage's 7.
    auto* copy = static_cast<TimeBombItem*>(
        At(1, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, 2, false, false, true));
    EXPECT_EQ(fresh->m_TimeBombCnt(), 7);
    EXPECT_FALSE(fresh->BurstEffect);
    EXPECT_EQ(copy->m_TimeBombCnt(), 2);
    // A bomb that left the board no longer counts down.
    At(0, 0)->ItemDestroy();
    SwitchingListener::ApplyAll();
    EXPECT_EQ(copy->m_TimeBombCnt(), 1);
    // The destroyed bomb has also left the live count, so only the copy remains in it.
    EXPECT_EQ(TimeBombItem::m_Count, 1);
}

TEST_F(GimmickPiecesTest, JellyMonsterIsFullFromTheEleventhPiece) {
    auto* monster = static_cast<JellyMon*>(
        At(0, 0)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    // Ten pieces leave the monster one short and the next one fills it. Copying a count of 3 then
    // clears the full mark, so the mark follows the copied count and does not stick.
    for (int i = 0; i < 10; ++i) monster->EatCount();
    EXPECT_FALSE(monster->m_IsFull);
    monster->EatCount();
    EXPECT_TRUE(monster->m_IsFull);
    monster->CopyJellyMon(3);
    EXPECT_FALSE(monster->m_IsFull);
}

TEST_F(GimmickPiecesTest, FoodIsTakenWithItsSoundAndCountsOnce) {
    BoardSound sound({"object_down"});
    At(0, 0)->GenItem(ItemType::Misson_Food3, ColorType::None, 0, false, false, false);
    At(0, 0)->Take();
    EXPECT_EQ(At(0, 0)->m_Item, nullptr);
    EXPECT_EQ(sound.PlaysOf("object_down"), 1);
    EXPECT_EQ(sink->items, std::vector<ItemType>{ItemType::Misson_Food3});
}

// Overwriting a cell through GenItem is neither a burst nor a take, so the goal keeper must hear
// nothing about the bear that was there.
TEST_F(GimmickPiecesTest, BearReplacedByAPlainPieceDoesNotReport) {
    At(0, 0)->GenItem(ItemType::JellyBear, ColorType::RED, 0, false, false, false);
    At(0, 0)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    EXPECT_TRUE(sink->items.empty());
}

}  // namespace
