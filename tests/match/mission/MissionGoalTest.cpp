/*
 * Checks how MissionManager sets up its goals from a stage, lowers them on reports and decides
 * that the stage is cleared. The keeper holds two lists: List_MsInfo_PC changes at the moment of a
 * report and decides the outcome, while List_MsInfo_UI follows the display and usually waits for
 * the flight to land. The tests fill in the goals and the flag of their type, call Start(), report
 * through MissionApply and compare both lists with what the HUD recorded.
 */
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/base/Log.h"

namespace {

// The recording HUD ignores where a flight starts, so one source serves all the tests.
constexpr GoalFlightSource kCell{4, 4};

TEST_F(MissionTest, ReportsFillTheFirstOpenGoalOfTheirKindAndNeverGoBelowZero) {
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2},
                         {MissionType::OrderN, MissionKind::Blue, 1},
                         {MissionType::OrderN, MissionKind::Red, 3}};
    Start();
    // Seven reports meet room for five: two fill the first red goal, three the second, and the
    // last two change nothing and start no flight. Blue stays at 1, so the stage is not cleared.
    for (int i = 0; i < 7; ++i) keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(Counts(keeper.List_MsInfo_PC), (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(hud->flights.size(), 5u);
    EXPECT_EQ(hud->flights[1].index, 0);
    EXPECT_EQ(hud->flights[2].index, 2);
    EXPECT_FALSE(keeper.CheckMissionClear());
}

TEST_F(MissionTest, ReportOfADisabledTypeIsIgnored) {
    // The goal is still in the list, but with its type switched off a report neither lowers it nor
    // starts a flight.
    stage.isOrderNMission = false;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
    Start();
    keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(keeper.List_MsInfo_PC[0].count, 2);
    EXPECT_TRUE(hud->flights.empty());
}

TEST_F(MissionTest, DisplayCountDropsWhenTheFlightLandsButJamDropsAtOnce) {
    stage.isOrderNMission = true;
    stage.isJamMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Green, 3},
                         {MissionType::Jam, MissionKind::Jam, 0}};
    Start();
    const int jamCells = keeper.List_MsInfo_PC[1].count;
    // The stage's 0 is replaced by the number of cells still to be covered, here the whole 9 by 9
    // floor.
    ASSERT_EQ(jamCells, 81);

    keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Green);
    keeper.MissionApply(kCell, MissionType::Jam, MissionKind::Jam);
    EXPECT_EQ(Counts(keeper.List_MsInfo_PC), (std::vector<int>{2, jamCells - 1}));
    // The green goal still shows 3 because its flight is in the air. Jam has no flight, so both
    // lists and the HUD change with the report.
    EXPECT_EQ(Counts(keeper.List_MsInfo_UI), (std::vector<int>{3, jamCells - 1}));
    EXPECT_EQ(hud->shown[1].count, jamCells - 1);
    ASSERT_EQ(hud->flights.size(), 1u);

    hud->Land();
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 2);
    EXPECT_EQ(hud->shown[0].count, 2);
}

TEST_F(MissionTest, FoodFlightsPulseAndOrderNumbersWrapAfterFive) {
    stage.isFoodMission = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::Parfait, 10}};
    Start();
    for (int i = 0; i < 7; ++i) keeper.MissionApply(kCell, MissionType::Food, MissionKind::Parfait);
    std::vector<int> orders;
    for (const auto& f : hud->flights) {
        orders.push_back(f.sequence);
        EXPECT_TRUE(f.scale);
    }
    // Six numbers, 0 to 5, are handed out in turn, so the seventh report gets 0 again.
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    // The next number would be 1 here; the reset is what makes it 0.
    keeper.SequenceInit();
    keeper.MissionApply(kCell, MissionType::Food, MissionKind::Parfait);
    EXPECT_EQ(hud->flights.back().sequence, 0);
}

TEST_F(MissionTest, AStageWithoutGoalsIsClearedAtOnceAndClearReadsTheLogicalList) {
    Start();
    EXPECT_TRUE(keeper.CheckMissionClear());

    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Donut, 1}};
    Start();
    EXPECT_FALSE(keeper.CheckMissionClear());
    keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Donut);
    EXPECT_TRUE(keeper.CheckMissionClear());
    // The flight has not landed, so the display still shows 1 although the stage already counts as
    // cleared.
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 1);
}

TEST_F(MissionTest, SteleGoalIsAddedFirstAndCountedOncePerStele) {
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 5}};
    // A 2x1 stele headed at cell 10 covers cell 11 too; a second one heads at 40.
    AddPanel(1, 1, PanelType::Stele, 1, 10);
    // The value names the head cell. This panel sits on cell 11 but names 10, so it belongs to the
    // first stele and is not counted again.
    AddPanel(2, 1, PanelType::Stele, 1, 10);
    AddPanel(4, 4, PanelType::Stele, 1, 40);
    Start();
    // The stage names only the red goal; the keeper puts the stele goal in front of it with a
    // count of 2 for three panels.
    ASSERT_EQ(keeper.List_MsInfo_PC.size(), 2u);
    EXPECT_EQ(keeper.List_MsInfo_PC[0], (MissionInfo{MissionType::Stele, MissionKind::Stele, 2}));

    keeper.MissionApply_Stele(kCell, MissionType::Stele, MissionKind::Stele, 3);
    ASSERT_EQ(hud->flights.size(), 1u);
    EXPECT_EQ(hud->flights[0].steletype, 3);
    EXPECT_EQ(keeper.List_MsInfo_PC[0].count, 1);
}

TEST_F(MissionTest, AStageWithASteleGoalGetsNoSecondOne) {
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 5},
                         {MissionType::Stele, MissionKind::Stele, 1}};
    // There is a stele on the board, but the stage already lists a goal for it, so nothing is
    // added and red keeps the first place.
    AddPanel(1, 1, PanelType::Stele, 1, 10);
    Start();
    EXPECT_EQ(keeper.List_MsInfo_PC.size(), 2u);
    EXPECT_EQ(keeper.List_MsInfo_PC[0].kind, MissionKind::Red);
}

TEST_F(MissionTest, PanelGoalsAreCountedFromTheCells) {
    stage.isOrderNMission = true;
    // The 99s are placeholders that the count from the cells must overwrite.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 99},
                         {MissionType::OrderN, MissionKind::Cracker, 99}};
    AddPanel(0, 0, PanelType::Bread_Block, 3);
    AddPanel(1, 0, PanelType::Bread_Block, 2);
    // A negative defence adds nothing to the sum.
    AddPanel(2, 0, PanelType::Bread_Block, -1);
    AddPanel(3, 0, PanelType::Cracker, 2);
    AddPanel(4, 0, PanelType::Cracker, 2);
    Start();
    // Bread adds up the defence of its panels, 3 + 2 = 5, while crackers count cells, so two of
    // defence 2 give 2 and not 4. The counts are also written back to the stage record.
    EXPECT_EQ(Counts(keeper.List_MsInfo_PC), (std::vector<int>{5, 2}));
    EXPECT_EQ(Counts(Played().missionInfo), (std::vector<int>{5, 2}));
}

TEST_F(MissionTest, JamMustCoverEveryCellWithoutAStop) {
    stage.isJamMission = true;
    stage.missionInfo = {{MissionType::Jam, MissionKind::Jam, 0}};
    // Assigned rather than appended, so the floor panel is gone and the cell is a hole.
    stage.panels[0].listinfo = {{PanelType::Default_Empty, 1, 0, ""}};
    AddPanel(1, 0, PanelType::Jam, 1);
    stage.panels[2].listinfo.clear();
    Start();
    // Of 81 cells the hole, the cell that already has jam and the cell without panels drop out,
    // which leaves 78.
    EXPECT_EQ(keeper.List_MsInfo_PC[0].count, 78);
}

TEST_F(MissionTest, MoreThanFourGoalsKeepsTheFirstFourAndLogsAnError) {
    std::vector<std::string> errors;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    stage.isOrderNMission = true;
    for (int k = 1; k <= 6; ++k) {
        // Each goal has its own kind and count, so the counts 1 to 4 below prove which goals were
        // kept and in which order.
        stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(k), k});
    }
    Start();
    // The listener writes to the local errors list, so it must be removed before that list goes
    // out of scope.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(Counts(keeper.List_MsInfo_PC), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(hud->shown.size(), 4u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("미션갯수가 4개 초과!!!!"), std::string::npos);
}

TEST_F(MissionTest, RestartCancelsFlightsOfTheOldStage) {
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Yellow, 4}};
    Start();
    keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Yellow);
    keeper.MissionApply(kCell, MissionType::OrderN, MissionKind::Yellow);
    const int cancelsBefore = hud->cancels;

    keeper.RestartSession();
    Start();
    EXPECT_GT(hud->cancels, cancelsBefore);
    // The recording HUD still holds the two old flights. Landing them must not touch the new
    // stage's count, which would otherwise fall from 4 to 2.
    hud->Land();
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 4);
    EXPECT_EQ(hud->shown[0].count, 4);
}

TEST_F(MissionTest, AFlightLandingAfterTheKeeperIsGoneIsIgnored) {
    std::function<void()> late;
    {
        // A second keeper with a shorter life than the HUD; its landing action is copied out and
        // run after the keeper has been destroyed.
        MissionManager other;
        stage.isOrderNMission = true;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}};
        runner.StartGame(stage);
        other.MissionSetting(*runner.m_CSD);
        other.MissionApply(kCell, MissionType::OrderN, MissionKind::Red);
        late = hud->flights.at(0).action;
    }
    late();
    EXPECT_EQ(hud->shown[0].count, 2);
}

TEST_F(MissionTest, PlusCountRaisesBothListsOfTheFirstGoalOfTheKind) {
    stage.isIceCreamMission = true;
    stage.missionInfo = {{MissionType::IceCream, MissionKind::IceCream, 0}};
    AddPanel(0, 0, PanelType::IceCream_Block, 1);
    Start();
    // The one ice cream block makes the count 1 at the start, so adding 2 gives 3, in the display
    // list as well and without a flight.
    keeper.MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, 2);
    EXPECT_EQ(keeper.List_MsInfo_PC[0].count, 3);
    EXPECT_EQ(keeper.List_MsInfo_UI[0].count, 3);
    // The goal is found by its kind even though the type asked for is a different one; a kind
    // without a goal gives 0.
    EXPECT_EQ(keeper.GetMissionLeftCnt(MissionType::OrderN, MissionKind::IceCream), 3);
    EXPECT_EQ(keeper.GetMissionLeftCnt(MissionType::OrderN, MissionKind::Bear), 0);
}

}  // namespace
