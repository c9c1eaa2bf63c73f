#include <gtest/gtest.h>

#include "BoardSceneFixture.h"
#include "engine/core/Engine.h"
#include "match/ports/IBoardGuide.h"

namespace {

// Counts what the idle board asks of its guide.
class RecordingGuide : public IBoardGuide {
public:
    bool ShufflingCheck() override { return movesLeft; }
    void Shuffling() override { ++shuffles; }
    void FocusShow() override { ++focus; }
    void HintOffer() override { ++hints; }
    bool useDefaultGravity() const override { return defaultGravity; }
    void PlayGravity(Board& /*head*/) override { ++arrows; }

    bool movesLeft = true;
    bool defaultGravity = true;
    int shuffles = 0, focus = 0, hints = 0, arrows = 0;
};

class WaitStepTest : public BoardSceneFixture {
protected:
    void StartWaiting() {
        mgr().m_Guide = &guide;
        Start();
        ASSERT_TRUE(RunUntilWaiting());
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine::Engine::Step();
    }
    RecordingGuide guide;
};

TEST_F(WaitStepTest, FirstWaitShowsFocusAndArrowsThenTheTimersOfferHelp) {
    struct Case {
        const char* name;
        bool defaultGravity;
        bool focusRuns;
        int hintsAfter11s;
        int arrowsAfter11s;  // nine drop heads per showing
    };
    const Case cases[] = {
        {"DefaultGravityShowsArrowsOnce", true, false, 2, 9},
        {"OwnGravityShowsThemEveryEightSeconds", false, false, 2, 18},
        {"FocusHoldsTheHintButNotTheArrows", false, true, 0, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        guide = RecordingGuide{};
        guide.defaultGravity = c.defaultGravity;
        StartWaiting();
        EXPECT_EQ(guide.focus, 1);
        EXPECT_EQ(guide.arrows, 9);
        mgr().m_IsFocus = c.focusRuns;
        Seconds(4.9f);
        EXPECT_EQ(guide.hints, 0);
        Seconds(6.1f);
        EXPECT_EQ(guide.hints, c.hintsAfter11s);
        EXPECT_EQ(guide.arrows, c.arrowsAfter11s);
        EXPECT_EQ(guide.focus, 1) << "the focus is shown at the first Wait only";
    }
}

TEST_F(WaitStepTest, BoardWithoutAMoveIsShuffled) {
    guide.movesLeft = false;
    mgr().m_Guide = &guide;
    Start();
    Seconds(0.5f);
    EXPECT_EQ(mgr().m_StepType, StepType::Shuffling);
    EXPECT_EQ(mgr().m_MatchState, MatchState::Shuffling);
    EXPECT_EQ(guide.shuffles, 1);
}

}  // namespace
