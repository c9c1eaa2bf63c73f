#include <gtest/gtest.h>

#include <string>

#include "BoardSceneFixture.h"
#include "match/mission/MissionManager.h"

namespace {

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

    void PlayRow(int y) {
        Swipe(3, y, 2, y);
        ASSERT_TRUE(RunUntilWaiting());
    }
};

TEST_F(StageEndTest, StageEndsInClearOrFailWhenItsBoardSettles) {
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
        EXPECT_EQ(mgr().m_CSD->limit_Move, c.moves - 1);
        PlayRow(8);
        EXPECT_EQ(mgr().m_MatchState, c.end);
        EXPECT_EQ(mgr().m_FailType, c.fail);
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
    EXPECT_EQ(runner->Mission().List_MsInfo_PC[0].count, 30);
    EXPECT_EQ(mgr().m_CSD->limit_Move, 1);
    EXPECT_TRUE(mgr().TouchOpen());
}

}  // namespace
