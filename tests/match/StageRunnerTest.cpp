/*
 * Drives the match manager directly on a fixture board, with Update standing for a frame and no
 * engine step. StartGame turns a stage description into panels, pieces and colours and resets what
 * an earlier match left behind, including static fields that outlive any one stage. Setting a
 * state or step does not test the board; the next Update does. The remaining tests look up cells
 * by panel class and enter the failed state.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "board/panels/EnemyJamPanel.h"
#include "board/panels/JamPanel.h"
#include "board/panels/Panel.h"
#include "engine/base/Log.h"
#include "match/steps/MatchingStep.h"

namespace {

class StageRunnerTest : public ::testing::Test, public MatchFixture {};

TEST_F(StageRunnerTest, GridAnswersNoneOutsideTheBoard) {
    EXPECT_EQ(mgr.m_ListBoard.size(), 81u);
    // Cells are stored row by row, nine to a row: (3, 2) is 3 + 9 * 2 = 21.
    EXPECT_EQ(mgr.GetBoard(3, 2), mgr.m_ListBoard[21]);
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{9, 0}, std::pair{0, -1}, std::pair{0, 9}}) {
        EXPECT_EQ(mgr.GetBoard(x, y), nullptr) << x << "," << y;
    }
}

TEST_F(StageRunnerTest, StageStartBuildsPanelsPiecesAndColours) {
    Stage stage;
    stage.items.fill(ItemType::None);
    // The flags are read by position: 0, 2 and 5 are set, and the start turns them into RED, GREEN
    // and ORANGE.
    stage.appearColor = {true, false, true, false, false, true};
    for (auto& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    // Goes into the same list as the floor, so cell 0 carries two panels.
    stage.panels[0].listinfo.push_back({PanelType::Fixed_Block, 1, 0, ""});
    // Index 2 is (2, 0) and 74 is 2 + 9 * 8, so (2, 8). Both entries carry the same 3, and the
    // start links the exit to its entrance as one warp.
    stage.panels[2].listinfo.push_back({PanelType::Warp_In, 1, 3, ""});
    stage.panels[74].listinfo.push_back({PanelType::Warp_Out, 1, 3, ""});
    stage.items[0] = ItemType::Normal;  // a blocked cell takes no piece
    // Indices 10 and 11 are (1, 1) and (2, 1). The first has a fixed colour that must be kept, the
    // second leaves its colour to be drawn.
    stage.items[10] = ItemType::Bomb;
    stage.colors[10] = ColorType::GREEN;
    stage.items[11] = ItemType::Normal;
    stage.colors[11] = ColorType::Rnd;
    Item::Swap_A = ItemAt(0, 0);
    // Leftovers of an earlier match: the start has to bring the count back to 1 and lower the
    // flag, or the new stage would begin with its matching on hold.
    mgr.ComboCnt = 4;
    mgr.SpecialEffect = true;

    mgr.StartGame(stage);

    EXPECT_EQ(mgr.m_AppearColor,
              (std::vector<ColorType>{ColorType::RED, ColorType::GREEN, ColorType::ORANGE}));
    EXPECT_EQ(mgr.m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(mgr.m_StepType, StepType::Wait);
    EXPECT_EQ(Item::Swap_A, nullptr);
    EXPECT_EQ(mgr.ComboCnt, 1);
    EXPECT_FALSE(mgr.SpecialEffect);
    EXPECT_NE(At(4, 4)->m_DefaultPanel, nullptr);
    EXPECT_TRUE(At(0, 0)->IsPanelFixed());
    EXPECT_FALSE(At(0, 0)->IsItemExist());
    EXPECT_EQ(At(2, 8)->m_WarpInBoard, At(2, 0));
    EXPECT_EQ(Board::m_WarpCount, 1);
    ASSERT_TRUE(At(1, 1)->IsItemExist());
    EXPECT_EQ(ItemAt(1, 1)->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(ItemAt(1, 1)->m_Color, ColorType::GREEN);
    const ColorType drawn = ItemAt(2, 1)->m_Color;
    // A drawn colour may be only one of the three the stage lets appear, so the test accepts each
    // of them and no other.
    EXPECT_TRUE(drawn == ColorType::RED || drawn == ColorType::GREEN || drawn == ColorType::ORANGE);
    EXPECT_EQ(mgr.m_ListBoard[40]->m_Item, nullptr);
    // Without its own gravity every cell falls from above.
    EXPECT_EQ(At(4, 4)->Drop_Dir(), DROP_DIR::U);
}

TEST_F(StageRunnerTest, MissingStageIsLoggedAndKeepsTheRunningStage) {
    Fill({"R"});
    std::string logged;
    // The listener writes to a local string by reference, so it has to be removed before the test
    // returns.
    const int id = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view m) { logged += std::string(m) + "\n"; });
    EXPECT_FALSE(mgr.StartGame(987654));
    engine::Log::RemoveListener(id);
    EXPECT_NE(logged.find("987654"), std::string::npos);
    EXPECT_TRUE(At(0, 0)->IsItemExist());
}

TEST_F(StageRunnerTest, PlayingEntersMatchingAndEachFrameTestsTheBoard) {
    Fill({"RRR"});
    At(0, 0)->m_MatchingCheck = true;
    mgr.SetMatchState(MatchState::Playing);
    EXPECT_EQ(mgr.m_StepType, StepType::Matching);
    // Entering the step does not test the board; the frame does.
    EXPECT_TRUE(mgr.m_LastBursts.empty());
    mgr.Update();
    EXPECT_EQ(mgr.m_LastBursts.size(), 3u);
}

TEST_F(StageRunnerTest, HoldFlagPausesMatchingUntilCleared) {
    Fill({"RRR"});
    At(0, 0)->m_MatchingCheck = true;
    mgr.SetStep(StepType::Matching);
    mgr.SpecialEffect = true;
    mgr.Update();
    mgr.Update();
    EXPECT_TRUE(mgr.m_LastBursts.empty());
    // The mark must outlast the paused frames; if they used it up, the run would never be tested
    // once the hold ends.
    EXPECT_TRUE(At(0, 0)->m_MatchingCheck);
    mgr.SpecialEffect = false;
    mgr.Update();
    EXPECT_EQ(mgr.m_LastBursts.size(), 3u);
}

TEST_F(StageRunnerTest, StepWithoutAnObjectIsLoggedAndKeepsTheCurrentStep) {
    mgr.SetStep(StepType::Matching);
    // The cast yields a value for which no step object exists. The request is dropped, so
    // m_StepType never names a step that cannot run.
    mgr.SetStep(static_cast<StepType>(13));
    EXPECT_EQ(mgr.m_StepType, StepType::Matching);
}

TEST_F(StageRunnerTest, StageStartResetsPerMatchStatics) {
    // These fields are static and belong to no manager, so a value left by one match would be seen
    // by the next unless the start clears it.
    BaseStep::isItemStep = true;
    MatchingStep::MatchBrust = true;
    Item::Swap_B = ItemAt(0, 0);
    Item::SwitchStart = true;
    Stage stage;
    mgr.StartGame(stage);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_FALSE(MatchingStep::MatchBrust);
    EXPECT_EQ(Item::Swap_B, nullptr);
    EXPECT_FALSE(Item::SwitchStart);
}

TEST_F(StageRunnerTest, NewStageRestartsTheSpiralDonutAndTimeBombPacing) {
    ItemManager& items = mgr.m_ItemMgr;
    // All counters start from the same non-zero value, so one that is reset can be told from one
    // that is carried over.
    items.Spiral_Interval = items.Spiral_SpawnCnt = 3;
    items.Donut_Interval = items.Donut_SpawnCnt = 3;
    items.TimeBomb_Interval = items.TimeBomb_SpawnCnt = 3;
    items.Mystery_Interval = items.Key_Interval = items.Chameleon_Interval = 3;
    items.Spiral_Create = true;
    mgr.StartGame(TestStages::EmptyFloor());
    for (int value : {items.Spiral_Interval, items.Spiral_SpawnCnt, items.Donut_Interval,
                      items.Donut_SpawnCnt, items.TimeBomb_Interval, items.TimeBomb_SpawnCnt}) {
        EXPECT_EQ(value, 0);
    }
    // The other kinds and the create flags carry over from stage to stage.
    EXPECT_EQ(items.Mystery_Interval, 3);
    EXPECT_EQ(items.Key_Interval, 3);
    EXPECT_EQ(items.Chameleon_Interval, 3);
    EXPECT_TRUE(items.Spiral_Create);
    EXPECT_TRUE(items.m_SpawnTables.IsLoaded());
}

}  // namespace

namespace {

class PanelBoardsTest : public ::testing::Test, public MatchFixture {};

TEST_F(PanelBoardsTest, CellsHoldingAPanelClassAreListedInIndexOrder) {
    // Created in the reverse of the expected order: (4, 2) has index 22 and (1, 0) index 1. The
    // result therefore has to follow the grid, not the order of creation.
    At(4, 2)->GenPanel(PanelType::Jam, 1, 0, "");
    At(1, 0)->GenPanel(PanelType::Jam, 1, 0, "");
    At(3, 3)->GenPanel(PanelType::EnemyJam, 1, 0, "");
    std::vector<Board*> jam = mgr.GetPanelBoards<JamPanel>();
    ASSERT_EQ(jam.size(), 2u);
    EXPECT_EQ(jam[0], At(1, 0));
    EXPECT_EQ(jam[1], At(4, 2));
    EXPECT_EQ(mgr.GetPanelBoards<EnemyJamPanel>().size(), 1u);
}

}  // namespace

TEST_F(StageRunnerTest, FailureWithoutAFailTypeIsAnErrorTakenAsOutOfMoves) {
    std::string logged;
    const int id = engine::Log::AddListener(
        [&logged](engine::LogLevel, std::string_view text) { logged += std::string(text); });
    mgr.SetMatchState(MatchState::GameFail);
    engine::Log::RemoveListener(id);
    EXPECT_NE(logged.find("GameFail without a fail type"), std::string::npos);
    EXPECT_EQ(mgr.m_FailType, FailType::Limit_Move);
    EXPECT_EQ(mgr.CountineFail, 1);

    // The match is in GameFail already, yet setting the state again counts a second failure. A
    // fail type that is set beforehand is kept; only a missing one is replaced by Limit_Move.
    mgr.m_FailType = FailType::TimeBombOver;
    mgr.SetMatchState(MatchState::GameFail);
    EXPECT_EQ(mgr.m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(mgr.CountineFail, 2);
}
