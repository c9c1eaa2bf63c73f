/*
 * Checks board work that takes time: points shown one after the other, jam that arrives late and a
 * highlight that shrinks. The cells are given a host object inside a headless engine, and
 * FramesUntil steps that engine until a condition holds. Each test starts an action on a cell,
 * checks that nothing has happened yet and then steps to the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "BoardSound.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

class CellHost : public engine::Behaviour {};

// Cells whose timed work runs on a host in the headless frame loop (1/60 s a frame).
class HostedCellTest : public ::testing::Test, public BoardFixture {
protected:
    // The engineScene member is built before this body runs. That order matters, because building
    // it resets the engine and the host must be created in the engine that stays.
    HostedCellTest() {
        host = engine::GameObject::Create("Cells")->AddComponent<CellHost>();
        for (Board* bd : grid.Cells()) bd->m_Host = host;
    }

    // Steps frames until `done` holds; the number of frames, or -1 after `limit`.
    template <class Pred>
    static int FramesUntil(Pred done, int limit = 300) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // moving time.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            BoardSound::NextFrame();
        }
        return -1;
    }

    BoardSound engineScene{};
    CellHost* host = nullptr;
};

TEST_F(HostedCellTest, BurstPointsShowFirstAndTheMadePieceShowsItsOwnAfterwards) {
    Fill({"G"});
    At(0, 0)->m_NextItemType = ItemType::Line_X;
    At(0, 0)->Brust(false, 0, true, true);
    EXPECT_TRUE(shownScores.empty()) << "the display waits for the burst to add its points";
    ASSERT_GE(FramesUntil([&] { return !shownScores.empty(); }), 0);
    // The burst's 20 points must stand alone at first. The 50 for the new Line_X piece follow on a
    // later frame.
    EXPECT_EQ(shownScores, std::vector<int>{20});
    ASSERT_GE(FramesUntil([&] { return shownScores.size() == 2; }), 0);
    EXPECT_EQ(shownScores, (std::vector<int>{20, 50}));
    EXPECT_EQ(At(0, 0)->m_Item->m_ItemType, ItemType::Line_X);
    EXPECT_FALSE(At(0, 0)->IsBusy());
}

TEST_F(HostedCellTest, DelayedJamArrivesAfterItsDelay) {
    At(2, 2)->JamPanelCreate(0.5f, false, true);
    EXPECT_FALSE(At(2, 2)->m_IsJamBoard);
    const float start = engine::Time::time();
    ASSERT_GE(FramesUntil([&] { return At(2, 2)->m_IsJamBoard; }), 0);
    // The small slack absorbs rounding in the summed frame times.
    EXPECT_GE(engine::Time::time() - start, 0.5f - 1e-4f);
    // A re-initialised cell forgets jam that was still on its way.
    At(3, 3)->JamPanelCreate(0.5f, false, true);
    At(3, 3)->Init(3, 3, stage);
    // Sixty frames are one second, twice the delay, so jam that was still pending would have
    // arrived by now.
    FramesUntil([] { return false; }, 60);
    EXPECT_FALSE(At(3, 3)->m_IsJamBoard);
}

TEST_F(HostedCellTest, PointedCellShrinksFromLargeToRestAfterItsDelay) {
    Board* bd = At(4, 4);
    bd->PointJamPanel(0.2f);
    EXPECT_FLOAT_EQ(bd->m_HighlightScale, 1.0f) << "nothing shows during the delay";
    ASSERT_GE(FramesUntil([&] { return bd->m_HighlightScale > 1.0f; }), 0);
    EXPECT_NEAR(bd->m_HighlightScale, 1.2f, 0.02f);
    EXPECT_NEAR(bd->m_HighlightDepth, -2.0f, 0.2f);
    float last = bd->m_HighlightScale;
    // The condition also checks on each frame that the scale never grows again on its way down.
    const int frames = FramesUntil([&] {
        EXPECT_LE(bd->m_HighlightScale, last);
        last = bd->m_HighlightScale;
        return !bd->PointJamPanelRoutine.running();
    });
    EXPECT_NEAR(frames, 18, 2) << "0.3 s at 60 frames a second";
    EXPECT_FLOAT_EQ(bd->m_HighlightScale, 1.0f);
    EXPECT_FLOAT_EQ(bd->m_HighlightDepth, 0.0f);
}

}  // namespace
