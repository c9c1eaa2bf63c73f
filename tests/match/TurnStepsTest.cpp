/*
 * Checks the order of the steps that settle the board after a move, and what they do on the way.
 * One frame can pass through several steps, so the logic tests compare the step seen after each
 * Update, and isItemStep decides whether the stop at BearJump is made. The scene tests run whole
 * stages through the engine and look at goals, bursts, sounds and the failure animation. The last
 * test calls the ring check on its own, so that no drop or burst changes the board around it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardSceneFixture.h"
#include "MatchFixture.h"
#include "board/items/FoodItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/RingPanel.h"
#include "engine/core/Engine.h"
#include "match/mission/MissionManager.h"
#include "match/steps/BaseStep.h"

namespace {

// The turn steps driven frame by frame on a logic-only board without gimmicks.
class TurnStepsTest : public ::testing::Test, public MatchFixture {
protected:
    // For example, exchanging (2, 1) with (3, 1) puts three B in column 3.
    TurnStepsTest() {
        // The third row leaves one swap open, so that the Wait step finds a move.
        Fill({"RYGBRYGBR", "YGBRYGBRY", "RYGBRYGBR"});
        mgr.SetMatchState(MatchState::Playing);
    }
    // The step current after each of `frames` frames.
    std::vector<StepType> Frames(int frames) {
        std::vector<StepType> seen;
        for (int i = 0; i < frames; ++i) {
            mgr.Update();
            seen.push_back(mgr.m_StepType);
        }
        return seen;
    }
};

TEST_F(TurnStepsTest, SettleAfterAMoveStopsOneFrameAtBearJumpThenWaits) {
    BaseStep::isItemStep = true;
    mgr.SetStep(StepType::Matching);
    // The first frame runs from Matching up to BearJump and stops there; the second goes on
    // through Mission to Wait, where the board stays.
    EXPECT_EQ(Frames(3), (std::vector{StepType::BearJump, StepType::Wait, StepType::Wait}));
    EXPECT_FALSE(BaseStep::isItemStep) << "the Mission step closes the move";
}

TEST_F(TurnStepsTest, SettleWithoutAMovePassesTimeBombStraightToMission) {
    BaseStep::isItemStep = false;
    mgr.SetStep(StepType::Matching);
    // With no move to settle there is no stop at BearJump, so a single frame gets from Matching to
    // Wait.
    EXPECT_EQ(Frames(1), (std::vector{StepType::Wait}));
}

TEST_F(TurnStepsTest, SecondSettleOfOneMoveSkipsTheGimmickSteps) {
    BaseStep::isItemStep = true;
    mgr.SetStep(StepType::Matching);
    ASSERT_EQ(Frames(1), (std::vector{StepType::BearJump}));
    // A gimmick moved a piece: the Mission step sends the board back to Matching.
    At(4, 4)->m_MatchingCheck = true;
    // isItemStep is still set, yet this second pass goes from Matching to Wait without stopping at
    // BearJump again. Otherwise one move would give the gimmicks two turns.
    EXPECT_EQ(Frames(2), (std::vector{StepType::Matching, StepType::Wait}));
}

TEST_F(TurnStepsTest, SettleForgetsHowOftenEachPieceWentThroughAWarp) {
    // Two pieces with different counts, so that clearing just one of them, or taking one off each,
    // would be noticed.
    ItemAt(0, 0)->m_WarpPassCount = 2;
    ItemAt(5, 1)->m_WarpPassCount = 1;
    BaseStep::isItemStep = true;
    mgr.SetStep(StepType::Matching);
    Frames(1);
    for (const Board* bd : mgr.m_ListBoard) {
        if (bd->m_Item) {
            EXPECT_EQ(bd->m_Item->m_WarpPassCount, 0) << bd->X << "," << bd->Y;
        }
    }
}

class StageTurnTest : public BoardSceneFixture {};

TEST_F(StageTurnTest, FoodOnItsArrivalCellLeavesAndClearsItsGoal) {
    Paint(4, 8, ColorType::None, ItemType::Misson_Food1);
    // 4 + 9 * 8 is the cell (4, 8) in the bottom row, the same one that was just given the food
    // piece.
    stage.panels[4 + 9 * 8].listinfo.push_back({PanelType::FoodArrive, 1, 0, ""});
    stage.isFoodMission = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 1}};
    Start();
    // The clear goes through bonus time.
    for (int i = 0; i < 3600 && mgr().m_MatchState != MatchState::GameClear; ++i) {
        engine::Engine::Step();
    }
    EXPECT_EQ(runner->Mission().List_MsInfo_PC[0].count, 0);
    EXPECT_EQ(FoodItem::m_Count, 0);
    EXPECT_EQ(mgr().m_MatchState, MatchState::GameClear);
}

TEST_F(StageTurnTest, FixedColourRunOfTheStageBurstsWhenPlayBegins) {
    for (int x : {2, 3, 4}) Paint(x, 4, ColorType::RED);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_GT(mgr().GameScore, 0) << "the run burst without a move";
    // Looks at every group of three neighbours in the row, with x from 0 to 6. Each cell must hold
    // a piece again by now, as the refill is done once the board waits.
    for (int x = 0; x + 2 < 9; ++x) {
        const ColorType c = At(x, 4)->m_Item->m_Color;
        EXPECT_FALSE(c == At(x + 1, 4)->m_Item->m_Color && c == At(x + 2, 4)->m_Item->m_Color)
            << "a run is left at " << x;
    }
}

TEST_F(StageTurnTest, MergeSoundPlaysWhenTheMergedPiecesArrive) {
    // A column of four makes a line piece; the refill may merge more later.
    for (int y : {2, 3, 4, 5}) Paint(6, y, ColorType::RED);
    Start();
    // The run is there from the start, but its pieces have not arrived yet, so the sound must not
    // have played.
    EXPECT_EQ(PlaysOf("4m"), 0);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_GE(PlaysOf("4m"), 1);
}

TEST_F(StageTurnTest, TimeBombThatEndedTheStageExplodesBeforeTheFailure) {
    Paint(3, 3, ColorType::RED, ItemType::TimeBomb);
    Start();
    ASSERT_TRUE(RunUntilWaiting());
    MissionManager& keeper = runner->Mission();
    auto* bomb = dynamic_cast<TimeBombItem*>(At(3, 3)->m_Item.get());
    ASSERT_NE(bomb, nullptr);
    keeper.SetTimeBombOver(bomb);
    int frames = 0;
    bool done = false;
    keeper.MissionFailAnimation([&] { done = true; });
    while (!done && frames < 200) {
        engine::Engine::Step();
        ++frames;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(keeper.TimeBombOver, bomb);
    // The explosion holds the failure back for 1.3 seconds, about 78 frames at sixty a second,
    // with two frames of tolerance. The limit of 200 in the loop keeps a callback that never comes
    // from hanging the test.
    EXPECT_NEAR(frames / 60.0, 1.3, 2.0 / 60.0);
    EXPECT_EQ(PlaysOf("timebomb_explode"), 1);

    done = false;
    // Only the flag is lowered, and that is enough to skip the explosion: the callback then runs
    // inside the call, with no frame stepped.
    keeper.IsTimeBombOver = false;
    keeper.MissionFailAnimation([&] { done = true; });
    EXPECT_TRUE(done) << "without a bomb to explode the failure follows at once";
}

}  // namespace

namespace {

class RingCheckTest : public ::testing::Test, public MatchFixture {};

TEST_F(RingCheckTest, RingCatchesAPlainPieceOfItsColourFromASource) {
    At(4, 4)->GenPanel(PanelType::Ring, 1, 0, "");
    At(6, 6)->GenPanel(PanelType::Ring, 1, 0, "");
    ASSERT_EQ(Board::m_ListRingPanel.size(), 2u);
    // Both rings get the same colour, so the outcomes can differ only through the pieces placed
    // around them.
    for (const auto& ring : Board::m_ListRingPanel) ring->m_Color = ColorType::RED;
    Put(4, 3, ItemType::Normal, ColorType::RED);  // the source of (4, 4)
    Put(6, 5, ItemType::Line_X, ColorType::RED);  // a special piece is no catch
    Put(6, 7, ItemType::Normal, ColorType::RED);  // below (6, 6): not a source

    mgr.GetStep(StepType::Matching)->CheckRing();

    EXPECT_FALSE(At(4, 4)->m_IsRingBoard);
    // Index 0 is the source directly above, (4, 3), where the red piece lies.
    EXPECT_EQ(At(4, 4)->SeleteDropIndex, 0);
    EXPECT_TRUE(At(6, 6)->m_IsRingBoard);
    // A ring that has made its catch leaves the static list, while the one still waiting stays in
    // it and keeps its cell marked.
    ASSERT_EQ(Board::m_ListRingPanel.size(), 1u);
    EXPECT_EQ(Board::m_ListRingPanel[0]->m_Board, At(6, 6));
}

}  // namespace
