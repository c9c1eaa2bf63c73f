/*
 * Plays whole turns on a live scene to check what follows a move: the order in which the gimmicks
 * act, and a time bomb that ends the stage. The order is read from the log of played sounds, as
 * each gimmick there has a clip of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "BoardSceneFixture.h"
#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/SwitchingListener.h"
#include "board/items/TimeBombItem.h"
#include "match/mission/MissionManager.h"
#include "match/steps/BaseStep.h"

namespace {

// The gimmick steps on a running stage scene, with their timed animations.
class GimmickTurnTest : public BoardSceneFixture {
protected:
    // Where `clip` first played among all plays; -1 when it never did.
    int FirstPlay(std::string_view clip) const {
        // The index in the play log serves as the time, so two clips started in the same frame
        // still have an order.
        const auto& plays = scene->Audio().Plays();
        for (std::size_t i = 0; i < plays.size(); ++i)
            if (plays[i].clip == clip) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GimmickTurnTest, GimmickStepsActInTheirOrderAfterAMove) {
    stage.IceCream_Interval = 1;
    stage.IceCreamCreator_Interval = 1;
    Paint(0, 8, ColorType::None, ItemType::None);
    AddPanel(0, 8, PanelType::IceCream_Block, 1);
    Paint(4, 4, ColorType::RED, ItemType::Chameleon);
    AddPanel(6, 6, PanelType::MagicColor, 1);
    Paint(2, 5, ColorType::BLUE, ItemType::JellyBear);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    const ColorType chameleon = At(4, 4)->m_Item->m_Color;
    SettleAfterAMove();
    ASSERT_TRUE(RunUntilWaiting());
    const std::vector<int> order = {FirstPlay("icecream_grows"),
                                    FirstPlay("magicbook_color_change"), FirstPlay("mcolor"),
                                    FirstPlay("bear_jump")};
    // Checked apart from the sorting, because a sound that never played gives -1 and could pass as
    // the earliest.
    for (int at : order) EXPECT_GE(at, 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_NE(At(4, 4)->m_Item->m_Color, chameleon);
    // The bear was painted at (2, 5), so it has climbed one cell.
    EXPECT_EQ(At(2, 4)->m_Item->m_ItemType, ItemType::JellyBear);
}

TEST_F(GimmickTurnTest, TimeBombThatRunsOutAfterAMoveFailsTheStage) {
    stage.TimeBomb_FirstCount = 1;
    Paint(3, 3, ColorType::RED, ItemType::TimeBomb);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    // Brings the count from 1 to 0. The failure is looked for only after a move has settled.
    SwitchingListener::ApplyAll();
    EXPECT_EQ(static_cast<TimeBombItem&>(*At(3, 3)->m_Item).m_TimeBombCnt(), 0);
    SettleAfterAMove();
    ASSERT_TRUE(RunUntilWaiting(600));
    EXPECT_TRUE(runner->Mission().IsTimeBombOver);
    EXPECT_EQ(runner->Mission().TimeBombOver, At(3, 3)->m_Item.get());
}

}  // namespace
