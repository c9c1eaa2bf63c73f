/*
 * Checks the move limit, time bombs, continues and the spawning of food pieces in MissionManager.
 * Moves live in the played stage record: MoveLimitApply takes them away, ContinueBonus and
 * AD_MoveAddCnt give them back, and CheckMissionFail judges them together with the time bomb flag.
 * Food is driven by MissionInterval, which advances the wait, and by CreatFoodItem, which is asked
 * cell by cell whether a piece may appear. The last test follows the first-play event across
 * starts and restarts.
 */
#include <memory>
#include <string>
#include <vector>

#include "../RecordingPlatform.h"
#include "MissionFixture.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/TimeBombItem.h"
#include "data/GameData.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"

namespace {

TEST_F(MissionTest, MovesRunOutIntoAFailureWithTheWarningAtFive) {
    stage.limit_Move = 7;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1}};
    Start();
    struct Expect {
        int left, warnings, labelEffects;
    };
    // One row per move, starting from 7. The warning and its sound come once, on reaching 5, while
    // the label effect repeats on every move from 5 down to 0.
    const Expect table[] = {{6, 0, 0}, {5, 1, 1}, {4, 1, 2}, {3, 1, 3},
                            {2, 1, 4}, {1, 1, 5}, {0, 1, 6}};
    for (const Expect& e : table) {
        // Asked before the move is taken, so even with one move left the stage has not failed yet.
        EXPECT_FALSE(keeper.CheckMissionFail());
        keeper.MoveLimitApply();
        EXPECT_EQ(Played().limit_Move, e.left);
        EXPECT_EQ(hud->moves.back(), e.left);
        EXPECT_EQ(hud->warnings, e.warnings) << e.left;
        EXPECT_EQ(hud->warningSounds, e.warnings) << e.left;
        EXPECT_EQ(hud->labelEffects, e.labelEffects) << e.left;
    }
    // A move taken at 0 leaves the limit at 0 instead of going negative.
    keeper.MoveLimitApply();
    EXPECT_EQ(Played().limit_Move, 0);
    EXPECT_TRUE(keeper.CheckMissionFail());
    EXPECT_EQ(keeper.m_FailType, FailType::Limit_Move);
}

TEST_F(MissionTest, ATimeBombFailsTheStageWithMovesLeft) {
    Start();
    keeper.SetTimeBombOver();
    EXPECT_TRUE(keeper.CheckMissionFail());
    EXPECT_EQ(keeper.m_FailType, FailType::TimeBombOver);
    bool completed = false;
    keeper.MissionFailAnimation([&] { completed = true; });
    // Without any animation to wait for in this test, the callback has already run when the call
    // returns.
    EXPECT_TRUE(completed);
    // Setting up the goals again must clear both the flag and the fail type, or the next stage
    // would begin as failed.
    keeper.MissionSetting(Played());
    EXPECT_FALSE(keeper.IsTimeBombOver);
    EXPECT_EQ(keeper.m_FailType, FailType::None);
}

// Types 0, 1 and 2 lift bombs to at least addmove, so with 5 the bombs 3 and 7 become 5 and 7.
// Types 5 and 6 add it to each bomb, giving 8 and 12, and clear the time bomb flag. Type 5 lifts
// the moves to at least addmove, so 2 becomes 5 and 9 stays, while type 6 adds to them, so 2
// becomes 7. Types 3 and 4 change nothing.
TEST_F(MissionTest, ContinuesAddMovesAndRaiseTimeBombs) {
    struct Case {
        int type, addmove, movesBefore;
        bool timeBombOver;
        int movesAfter, bombLow, bombHigh;
        bool overAfter;
    };
    // Bombs start at 3 and 7.
    const Case table[] = {
        {0, 5, 0, false, 5, 5, 7, false}, {2, 5, 0, true, 5, 5, 7, true},
        {5, 5, 2, true, 5, 8, 12, false}, {5, 5, 9, true, 9, 8, 12, false},
        {6, 5, 2, true, 7, 8, 12, false}, {1, 3, 0, false, 3, 3, 7, false},
        {5, 3, 1, true, 3, 6, 10, false}, {3, 5, 0, false, 0, 3, 7, false},
        {4, 5, 0, false, 0, 3, 7, false},
    };
    for (const Case& c : table) {
        stage.limit_Move = c.movesBefore;
        Start();
        auto* low = dynamic_cast<TimeBombItem*>(runner.GetBoard(0, 0)->GenItem(
            ItemType::TimeBomb, ColorType::RED, 3, false, false, false));
        auto* high = dynamic_cast<TimeBombItem*>(runner.GetBoard(1, 0)->GenItem(
            ItemType::TimeBomb, ColorType::RED, 7, false, false, false));
        ASSERT_NE(low, nullptr);
        ASSERT_NE(high, nullptr);
        // Set after Start(), which would clear the flag again.
        keeper.IsTimeBombOver = c.timeBombOver;
        runner.m_MatchState = MatchState::GameFail;

        keeper.ContinueBonus(c.type, c.addmove);

        const std::string at =
            "type " + std::to_string(c.type) + " add " + std::to_string(c.addmove);
        EXPECT_EQ(Played().limit_Move, c.movesAfter) << at;
        EXPECT_EQ(low->m_TimeBombCnt(), c.bombLow) << at;
        EXPECT_EQ(high->m_TimeBombCnt(), c.bombHigh) << at;
        EXPECT_EQ(keeper.IsTimeBombOver, c.overAfter) << at;
        // The other types leave the match in GameFail.
        const bool handled = c.type != 3 && c.type != 4;
        EXPECT_EQ(runner.m_MatchState == MatchState::Playing, handled) << at;
        // The mark is set only when the moves really change; the row that begins with 9 moves
        // resumes play without it.
        EXPECT_EQ(keeper.m_MoveAddtype == MissionManager::MoveAddType::Continue,
                  c.movesAfter != c.movesBefore)
            << at;
        // Put back by hand so that the next row's check is not satisfied by this row's mark.
        keeper.m_MoveAddtype = MissionManager::MoveAddType::None;
    }
}

TEST_F(MissionTest, ContinueDropResumesPlayOnlyWhenItEnds) {
    stage.limit_Move = 0;
    Start();
    std::function<void()> dropDone;
    int dropType = -1;
    // With this hook set, the keeper hands over the type and a callback, and play must not resume
    // until that callback runs.
    keeper.Co_Continue_BonusItem = [&](int type, std::function<void()> done) {
        dropType = type;
        dropDone = std::move(done);
    };
    runner.m_MatchState = MatchState::GameFail;
    keeper.ContinueBonus(2);
    EXPECT_EQ(dropType, 2);
    EXPECT_EQ(runner.m_MatchState, MatchState::GameFail);
    dropDone();
    EXPECT_EQ(runner.m_MatchState, MatchState::Playing);
    // ContinueBonus was called without an amount, so its default of 5 moves applies.
    EXPECT_EQ(Played().limit_Move, 5);
}

TEST_F(MissionTest, AdvertMovesArriveWhenTheCountingEnds) {
    stage.limit_Move = 4;
    Start();
    keeper.AD_MoveAddCnt(MissionManager::MoveAddType::None, 3);
    // Asking for the moves changes nothing yet; the 3 are added to the 4 only when the HUD reports
    // the end of its counting.
    EXPECT_EQ(Played().limit_Move, 4);
    ASSERT_TRUE(hud->adCounting);
    hud->adCounting();
    EXPECT_EQ(Played().limit_Move, 7);
}

TEST_F(MissionTest, FoodSpawnsOnlyAfterTheIntervalAndOncePerWave) {
    stage.isFoodMission = true;
    stage.food_Interval = 2;
    stage.food_SpawnCnt = 1;
    stage.food_MaxExist = 3;
    stage.foodSpawnLine.fill(true);
    stage.missionInfo = {{MissionType::Food, MissionKind::MintCake, 10}};
    Start();
    Board& top = *runner.GetBoard(3, 0);
    Board& other = *runner.GetBoard(5, 0);

    // The interval is 2, so a piece is refused before the first and the second MissionInterval and
    // allowed after it.
    EXPECT_FALSE(keeper.CreatFoodItem(top, true));
    keeper.MissionInterval();
    EXPECT_FALSE(keeper.CreatFoodItem(top, true));
    keeper.MissionInterval();
    ASSERT_TRUE(keeper.CreatFoodItem(top, true));
    ASSERT_NE(top.m_Item, nullptr);
    EXPECT_EQ(top.m_Item->m_ItemType, ItemType::Misson_Food3);
    EXPECT_FALSE(keeper.CreatFoodItem(other, true)) << "one piece per wave";

    keeper.MissionInterval();
    EXPECT_EQ(keeper.food_Interval, 1) << "the swap after a wave restarts the count";
    // The food list is the allowance still to be spawned. One piece of the ten has appeared, which
    // leaves 9, although none has been collected.
    EXPECT_EQ(keeper.List_MsInfo_Food[0].count, 9);
}

TEST_F(MissionTest, FoodOfTheStageFileUsesUpTheAllowance) {
    stage.isFoodMission = true;
    stage.food_Interval = 0;
    stage.food_SpawnCnt = 10;
    stage.food_MaxExist = 10;
    stage.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 4}};
    // The stage already holds one piece in the last cell, which counts towards the goal of 4.
    stage.items[80] = ItemType::Misson_Food1;
    Start();
    int spawned = 0;
    for (int x = 0; x < 9; ++x) {
        if (keeper.CreatFoodItem(*runner.GetBoard(x, 4), false)) ++spawned;
    }
    // Nine cells ask, and both the wave size and the maximum would allow ten, but only 4 - 1 = 3
    // pieces are left to hand out.
    EXPECT_EQ(spawned, 3);
}

TEST_F(MissionTest, FoodStaysOffTheTopLineOutsideItsColumns) {
    stage.isFoodMission = true;
    stage.food_SpawnCnt = 5;
    stage.food_MaxExist = 5;
    // Only column 2 may receive food on the top line. The second argument of CreatFoodItem
    // switches this check on, so cell (1,0) is refused with true and accepted with false.
    stage.foodSpawnLine[2] = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::Hamburger, 4}};
    Start();
    EXPECT_FALSE(keeper.CreatFoodItem(*runner.GetBoard(1, 0), true));
    EXPECT_TRUE(keeper.CreatFoodItem(*runner.GetBoard(1, 0), false));
    EXPECT_TRUE(keeper.CreatFoodItem(*runner.GetBoard(2, 0), true));
}

TEST_F(MissionTest, FirstPlayAnalyticsIsLoggedOnceUntilTheRestart) {
    engine::PlayerPrefs::OpenInMemory();
    SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    GameData progress;
    progress.GamePlayFirst = true;
    auto analytics = std::make_shared<RecordingPlatform>();
    test_support::RegisterForTest<PlatformPort>(*analytics);
    std::vector<std::string>& logged = analytics->events;
    keeper.m_GameData = &progress;
    runner.m_StageIndex = 3;
    Start();
    keeper.MoveLimitApply();
    keeper.MoveLimitApply();
    Start();
    keeper.MoveLimitApply();
    // Three moves over two starts give a single event, sent with the first move and carrying the
    // stage index 3.
    EXPECT_EQ(logged, (std::vector<std::string>{"STAGE_LEVEL newuser play 3"}))
        << "a new start keeps the flag";
    // Unlike Start(), this resets the flag, so the next move logs a second event.
    keeper.RestartSession();
    Start();
    keeper.MoveLimitApply();
    EXPECT_EQ(logged.size(), 2u);
    engine::PlayerPrefs::OpenInMemory();
}

}  // namespace
