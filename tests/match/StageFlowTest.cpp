/*
 * Checks how a stage flow affects the start of a stage. With a flow whose goals popup never
 * closes, the match stays in PrepareGame until the state is set by hand; with none it is Playing
 * as soon as Start returns. The flow is registered before Start so that the beginning stage finds
 * it.
 */
#include <gtest/gtest.h>

#include "BoardSceneFixture.h"
#include "engine/base/Port.h"
#include "match/ports/IStageFlow.h"

namespace {

// A goals popup that never closes by itself.
class HeldFlow : public IStageFlow {
public:
    void ShowMissionPopup(const Stage& /*stage*/) override { ++shown; }
    bool Tutorial_Start(int, int, int) override { return false; }
    void Tutorial_End() override {}
    bool isTutorial() const override { return false; }
    void GoToEditor() override {}

    int shown = 0;
};

class StageFlowTest : public BoardSceneFixture {};

TEST_F(StageFlowTest, RegisteredFlowHoldsPlayUntilItsGoalsPopupCloses) {
    HeldFlow flow;
    engine::Port<IStageFlow>::RegisterForProgram(flow);
    Start();
    // A count of one after sixty frames also shows that the waiting stage does not open the popup
    // again.
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    EXPECT_EQ(flow.shown, 1);
    EXPECT_EQ(mgr().m_MatchState, MatchState::PrepareGame);
    mgr().SetMatchState(MatchState::Playing);
    EXPECT_TRUE(RunUntilWaiting());
    EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
}

TEST_F(StageFlowTest, WithoutAFlowTheStagePlaysOnItsFirstFrame) {
    stage = TestStages::FourColoursWithAMove();
    Start();
    EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
}

}  // namespace
