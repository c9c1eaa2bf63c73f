/*
 * Checks what a stage tells its HUD, by registering a recording double and then playing one
 * prepared swipe. The stage number and every score arrive as calls that are kept in order, so the
 * tests can look at the first, the last and the growth between them. Registration and painting
 * happen in SetUp, before any test calls Start, because the stage is built and its first zero
 * score is shown there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardSceneFixture.h"
#include "TestPorts.h"
#include "match/ports/IStageHud.h"

namespace {

// Records the title and the scores the stage shows; the rest of the HUD is ignored.
class ScoreRecordingHud : public IStageHud {
public:
    void UI_Init(int stageIndex) override { titles.push_back(stageIndex); }
    void MoveLimitSetting(int) override {}
    void CO_ADMoveLimitSetting(int, int, std::function<void()>) override {}
    void MoveWarning() override {}
    void MoveWarnig_Effect() override {}
    void MoveWaring_Effect2() override {}
    void ScoreUIInit(std::int64_t, std::int64_t, std::int64_t) override {}
    void ScoreUpdate(int score) override { scores.push_back(score); }
    void ScoreText(int, GoalFlightSource, ColorType) override {}
    void MissionInit(const std::vector<MissionInfo>&) override {}
    void MissionUpdate(int, const MissionInfo&) override {}
    void GetMissionItemAnim(GoalFlightSource, int, MissionKind, int, bool,
                            std::function<void()>) override {}
    void GetMissionItemAnim_Stele(GoalFlightSource, int, MissionKind, int, bool, int,
                                  std::function<void()>) override {}
    void CancelMissionItemAnims() override {}
    void CashItemUse(Board&) override {}
    int CashUseTotal() const override { return 0; }

    std::vector<int> titles;
    std::vector<int> scores;
};

class StageHudTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        hud = std::make_shared<ScoreRecordingHud>();
        test_support::RegisterForTest<IStageHud>(*hud);
        // Row 0 reads R R G R: swiping the last red onto the green makes a run of three.
        Paint(0, 0, ColorType::RED);
        Paint(1, 0, ColorType::RED);
        Paint(2, 0, ColorType::GREEN);
        Paint(3, 0, ColorType::RED);
        // The number has to be set before Start, which passes it on to UI_Init as the title.
        mgr().m_StageIndex = 12;
    }

    std::shared_ptr<ScoreRecordingHud> hud;
};

TEST_F(StageHudTest, StageStartShowsItsNumberAndAZeroScore) {
    Start();
    EXPECT_EQ(hud->titles, std::vector<int>{12});
    EXPECT_EQ(hud->scores, std::vector<int>{0});
}

TEST_F(StageHudTest, AcceptedSwipeShowsTheGrownScore) {
    Start();
    // Row 0 goes from R R G R to R R R G, so the swipe is accepted and the first three cells
    // burst.
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    ASSERT_GT(mgr().GameScore, 0);
    // Needs the zero from the start and at least one burst; with a single entry, front and back
    // would be the same value.
    ASSERT_GE(hud->scores.size(), 2u);
    EXPECT_EQ(hud->scores.front(), 0);
    EXPECT_EQ(hud->scores.back(), mgr().GameScore);
    // Every burst shows the running total, so the shown score only ever grows.
    for (std::size_t i = 1; i < hud->scores.size(); ++i) {
        EXPECT_GT(hud->scores[i], hud->scores[i - 1]);
    }
}

TEST_F(StageHudTest, RestartShowsTheScoreFromZeroAgain) {
    Start();
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    ASSERT_GT(hud->scores.back(), 0);

    // The stage index is left alone by this call, so the same title comes a second time. The
    // recorded scores are not cleared either, hence the check on the last entry only.
    runner->StartGame(stage);
    EXPECT_EQ(hud->titles, (std::vector<int>{12, 12}));
    EXPECT_EQ(hud->scores.back(), 0);
}

TEST_F(StageHudTest, StageWithADoNothingHudPlaysAndScores) {
    test_support::IdleStageHud idle;
    // Takes the place of the recording HUD registered in SetUp, which is why that one must end up
    // with no scores.
    test_support::RegisterForTest<IStageHud>(idle);
    Start();
    Swipe(3, 0, 2, 0);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(mgr().GameScore, 60);
    EXPECT_TRUE(hud->scores.empty());
}

}  // namespace
