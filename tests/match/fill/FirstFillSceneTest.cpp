#include <gtest/gtest.h>

#include <string>

#include "../BoardSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// The first fill in the scene runs as a routine that settles the colours a frame after the
// pieces are placed; the board never shows or bursts the colours before they are settled.
class FirstFillSceneTest : public BoardSceneFixture {
protected:
    void AllRandom() {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) Paint(x, y, ColorType::Rnd);
        }
    }

    bool PieceShown(int x, int y) {
        engine::GameObject* cell = runner->View()->CellObject(At(x, y));
        return cell->FindChild("Item")->GetComponent<engine::SpriteRenderer>()->enabled();
    }

    int ReadyRuns() {
        int runs = 0;
        for (Board* bd : mgr().m_ListBoard) runs += !bd->FindMatchesAround(2).empty();
        return runs;
    }
};

TEST_F(FirstFillSceneTest, RandomColoursNeitherShowNorBurstBeforeTheyAreSettled) {
    AllRandom();
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        runner->StartGame(stage);
        EXPECT_TRUE(mgr().IsFilling());
        EXPECT_FALSE(PieceShown(0, 0)) << "pieces wait for their settled colours";
        EXPECT_FALSE(PieceShown(8, 8));

        engine::Engine::Step();
        EXPECT_FALSE(mgr().IsFilling());
        EXPECT_EQ(ReadyRuns(), 0);
        EXPECT_EQ(mgr().GameScore, 0);
        // Play begins on the first frame as it did before the fill was a routine.
        EXPECT_EQ(mgr().m_MatchState, MatchState::Playing);
        EXPECT_TRUE(mgr().TouchOpen());
        EXPECT_TRUE(PieceShown(0, 0));
        EXPECT_TRUE(PieceShown(8, 8));
        for (const Board* bd : mgr().m_ListBoard) EXPECT_FALSE(bd->IsBusy());
    }
}

TEST_F(FirstFillSceneTest, RestartBeforeTheFillSettlesDropsTheOldFill) {
    Stage fixed = stage;
    AllRandom();
    runner->StartGame(stage);
    // The old fill, left running, would recolour these fixed reds as random pieces.
    for (int x : {0, 1, 2}) fixed.colors[static_cast<std::size_t>(x)] = ColorType::RED;
    runner->StartGame(fixed);
    engine::Engine::Step();
    for (int x : {0, 1, 2}) {
        EXPECT_EQ(At(x, 0)->m_Item->m_Color, ColorType::RED) << x;
        EXPECT_TRUE(At(x, 0)->m_ItemBrusting) << "the stage's own run bursts when play begins";
    }
}

}  // namespace
