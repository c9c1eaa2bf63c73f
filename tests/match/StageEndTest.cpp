/*
 * Plays stages to their clear or failure and checks what follows from it. One group of tests
 * swipes prepared red runs and lets the runner's goal keeper decide the end; the other sets the
 * match state directly and reads what was sent to the popup and analytics ports, which are
 * replaced by recorders. Stage settings go into `stage` before `Start`, since the manager and the
 * keeper take them up there. The recorders add to their lists until a test clears them, so a
 * comparison covers every call since the last clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "RecordingPlatform.h"
#include "TestPorts.h"
#include "board/items/FoodItem.h"
#include "data/GameData.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"
#include "match/mission/MissionManager.h"
#include "shell/ports/ShellPorts.h"

namespace {

// Writes each call into the popup hub as a line.
class RecordingPopups : public PopupPort {
public:
    void Popup_Push(int index) override { calls.push_back("push " + std::to_string(index)); }
    void Popup_Pop(int index) override { calls.push_back("pop " + std::to_string(index)); }
    void SetGameOver(int continueType, int failCnt) override {
        calls.push_back("gameover " + std::to_string(continueType) + " " + std::to_string(failCnt));
    }
    void SetAddDisplayChk(bool value) override {
        calls.push_back(std::string("add_displaychk ") + (value ? "on" : "off"));
    }
    void SetItemBuyKind(int kind) override { calls.push_back("itembuy " + std::to_string(kind)); }
    // Stays false even after a push, as pushes are only written down.
    bool IsAnyPopupOpen() const override { return false; }
    std::vector<std::string> calls;
};

// Whole stages played by scripted swipes in the scene: the runner's own goal keeper learns
// the stage at its start and ends it when the board settles.
class StageEndTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // Two independent three-runs of red, one swipe each: in row 0 and in row 8, where
        // the refill of the first cannot reach.
        for (int y : {0, 8}) {
            Paint(0, y, ColorType::RED);
            Paint(1, y, ColorType::RED);
            Paint(2, y, ColorType::GREEN);
            Paint(3, y, ColorType::RED);
        }
        stage.isOrderNMission = true;
    }

    // The swipe swaps the green at column 2 with the red at column 3, so columns 0 to 2 become
    // red. Once the stage has ended the swipe must change nothing, but the board still has to
    // count as waiting. The limit of 3600 steps keeps a bonus time that never ends from hanging
    // the test; the caller's state check fails instead.
    void PlayRow(int y) {
        Swipe(3, y, 2, y);
        ASSERT_TRUE(RunUntilWaiting());
        // A clear turns the moves left into bonus pieces before the stage ends.
        for (int i = 0; i < 3600 && mgr().m_MatchState == MatchState::BonusTime; ++i)
            engine::Engine::Step();
    }
};

// The stage's end as the match engine hands it on: popups, the stage record and analytics.
class StageEndEffectsTest : public StageEndTest {
protected:
    void SetUp() override {
        StageEndTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
        test_support::RegisterForTest<PopupPort>(*popups);
        test_support::RegisterForTest<PlatformPort>(*analytics);
        stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 30}};
        // With these limits a score of 150 earns two stars and 250 earns three.
        stage.scoreStar2 = 100;
        stage.scoreStar3 = 200;
        // `Start` must leave both recorders empty, because some tests compare the full lists
        // without clearing them first.
        Start();
        mgr().m_GameData = &progress;
        mgr().m_StageIndex = 15;
    }
    void TearDown() override {
        engine::PlayerPrefs::OpenInMemory();
        StageEndTest::TearDown();
    }
    // The type goes in before the state, because entering `GameFail` calls the popups at once with
    // arguments that depend on it.
    void Fail(FailType type) {
        mgr().m_FailType = type;
        mgr().SetMatchState(MatchState::GameFail);
    }

    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<RecordingPlatform> analytics = std::make_shared<RecordingPlatform>();
    GameData progress;
};

TEST_F(StageEndTest, StageEndsInClearOrFailWhenItsBoardSettles) {
    // Each swipe bursts three reds, so a goal of 3 is met in row 0 and a goal of 6 only in row 8.
    // In the last case the goal and the moves run out on the same swipe, and the clear has to win.
    struct Case {
        std::string name;
        int moves;
        int reds;
        MatchState afterFirst;
        MatchState end;
        FailType fail;
    };
    const Case cases[] = {
        {"GoalMetOnTheLastSwipe", 5, 6, MatchState::Playing, MatchState::GameClear, FailType::None},
        {"GoalMetOnTheFirstSwipe", 5, 3, MatchState::GameClear, MatchState::GameClear,
         FailType::None},
        {"MovesRunOutFirst", 2, 30, MatchState::Playing, MatchState::GameFail,
         FailType::Limit_Move},
        {"GoalMetWithTheLastMove", 2, 6, MatchState::Playing, MatchState::GameClear,
         FailType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.limit_Move = c.moves;
        stage.missionInfo = {
            {MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), c.reds}};
        Start();
        // The keeper learnt the stage at its start, once.
        ASSERT_EQ(runner->Mission().CSD, &*mgr().m_CSD);
        ASSERT_EQ(runner->Mission().List_MsInfo_PC.size(), 1u);
        EXPECT_EQ(runner->Mission().List_MsInfo_PC[0].count, c.reds);
        ASSERT_EQ(mgr().m_MatchState, MatchState::Playing);

        PlayRow(0);
        EXPECT_EQ(mgr().m_MatchState, c.afterFirst);
        // Holds for a clear on the first swipe too: of 5 moves `limit_Move` still reads 4 after
        // the bonus time.
        EXPECT_EQ(mgr().m_CSD->limit_Move, c.moves - 1);
        PlayRow(8);
        EXPECT_EQ(mgr().m_MatchState, c.end);
        EXPECT_EQ(mgr().m_FailType, c.fail);
        // The count starts again with each `Start`: the third case ends at 1, the fourth at 0.
        EXPECT_EQ(mgr().CountineFail, c.end == MatchState::GameFail ? 1 : 0);
        // An ended stage takes no more moves.
        EXPECT_EQ(mgr().m_CSD->limit_Move,
                  c.afterFirst == MatchState::Playing ? c.moves - 2 : c.moves - 1);
        EXPECT_FALSE(mgr().TouchOpen());
    }
}

TEST_F(StageEndTest, RestartedStageIsLearntAgainAndPlaysOn) {
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), 30}};
    Start();
    PlayRow(0);
    ASSERT_EQ(mgr().m_MatchState, MatchState::GameFail);

    Start();
    EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
    EXPECT_EQ(mgr().m_FailType, FailType::None);
    EXPECT_EQ(runner->Mission().m_FailType, FailType::None);
    // The count runs down as reds burst, so 30 here shows that the three from the first try were
    // given back.
    EXPECT_EQ(runner->Mission().List_MsInfo_PC[0].count, 30);
    // Play takes moves from the manager's `m_CSD`, not from the fixture's `stage`, so a second
    // `Start` finds the limit unchanged.
    EXPECT_EQ(mgr().m_CSD->limit_Move, 1);
    EXPECT_TRUE(mgr().TouchOpen());
}

TEST_F(StageEndEffectsTest, FailuresOfferTheContinueOfTheirKind) {
    Fail(FailType::Limit_Move);
    Fail(FailType::Limit_Move);
    Fail(FailType::TimeBombOver);
    Fail(FailType::Limit_Move);
    Fail(FailType::ShufflingOver);
    // The second number of "gameover" is the running count of failures. The first goes 0, 1, 2
    // over the three move failures and is 5 for the time bomb, which does not advance that series.
    // Running out of shuffles sends no "gameover", only popup 14, yet still counts as the fifth
    // failure.
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"gameover 0 1", "push 4", "gameover 1 2",
                                                       "push 4", "gameover 5 3", "push 4",
                                                       "gameover 2 4", "push 4", "push 14"}));
    EXPECT_EQ(mgr().CountineFail, 5);
    EXPECT_EQ(progress.SSD_GetData(15).FailCount, 5);
    EXPECT_TRUE(mgr().isFailedStage());
}

TEST_F(StageEndEffectsTest, ClearShowsTheResultAndCountsTheStage) {
    // Without a failure beforehand, the later check that the clear resets the count would prove
    // nothing.
    Fail(FailType::Limit_Move);
    analytics->events.clear();
    popups->calls.clear();
    mgr().GameScore = 150;
    mgr().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"pop -1", "push 18"}));
    EXPECT_FALSE(mgr().isFailedStage()) << "a clear resets the failure count";
    const SSD record = progress.SSD_GetData(15);
    // One failure and one clear together make a single play in the record.
    EXPECT_EQ(record.TotalPlayCnt, 1);
    EXPECT_EQ(record.TotalClearCnt, 1);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"STAGE behavior play 15", "STAGE behavior clear 15",
                                        "STAGE score 150 15", "STAGE star 2 15",
                                        "STAGE behavior clearcount 15", "STAGE_LEVEL user clear 15",
                                        "STAGE_15_CLEAR user check 15", "attribution stage 15"}));

    // A second clear is no first clear, but stage 15 is reported again.
    analytics->events.clear();
    // This score passes `scoreStar3`, so the star line changes to 3, while the "clearcount" and
    // "STAGE_LEVEL" lines of the first clear must not come again.
    mgr().GameScore = 250;
    mgr().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"STAGE behavior play 15", "STAGE behavior clear 15",
                                        "STAGE score 250 15", "STAGE star 3 15",
                                        "STAGE_15_CLEAR user check 15", "attribution stage 15"}));
}

TEST_F(StageEndEffectsTest, RestartLogsItsStartAndStartingByNumberClearsTheAdvertFlag) {
    progress.GamePlayFirst = true;
    mgr().m_StageIndex = 1;
    mgr().StartGame();
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"STAGE behavior begin 1", "STAGE_LEVEL newuser load 1"}));
    // Read without an engine step in between, so it is the state that `StartGame` itself leaves
    // behind.
    EXPECT_EQ(mgr().m_MatchState, MatchState::PrepareGame);

    popups->calls.clear();
    ASSERT_TRUE(mgr().StartGame(1));
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"add_displaychk off"}));
}

TEST_F(StageEndTest, FoodComesFromTheTopSpawnOfAFoodStage) {
    stage.isFoodMission = true;
    stage.foodSpawnLine.fill(true);
    stage.food_MaxExist = 1;
    stage.food_SpawnCnt = 1;
    stage.missionInfo = {{MissionType::Food, MissionKind::Hamburger, 2}};
    Start();
    // `m_Count` is static and outlives a single stage, so it must be back at 0 before the swipe
    // for the 1 below to mean a new piece.
    ASSERT_EQ(FoodItem::m_Count, 0);
    // Bursting the run opens three cells in the top row, and every column may spawn food, so only
    // `food_MaxExist` holds the number to one.
    PlayRow(0);
    EXPECT_EQ(FoodItem::m_Count, 1) << "one food piece at most on the board";
    EXPECT_EQ(runner->Mission().List_MsInfo_Food[0].count, 1);
}

}  // namespace
