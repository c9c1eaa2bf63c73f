/*
 * Checks the arrows that show which way pieces fall: how they spread from row to row, how a click
 * clears them, and what a cell without a matching arrow does. Frames are stepped by hand, so
 * delays are tested as exact frame counts.
 */
#include <gtest/gtest.h>

#include "BoardSceneFixture.h"
#include "board/PlayerInputManager.h"
#include "board/view/GravityDisplayer.h"
#include "engine/view/SpriteRenderer.h"

namespace {

class GravityDisplayTest : public BoardSceneFixture {
protected:
    // Nothing on this path is checked for null, so Start() must have built the view first.
    engine::SpriteRenderer* Arrow(int x, int y) {
        return runner->View()
            ->CellObject(At(x, y))
            ->FindChild("Gravity")
            ->GetComponent<engine::SpriteRenderer>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
};

TEST_F(GravityDisplayTest, ArrowsRunDownTheDropPathsRowByRow) {
    Start();
    std::vector<Board*> top;
    for (int x = 0; x < 9; ++x) top.push_back(At(x, 0));
    GravityDisplayer::PlayFrom(top);
    engine::Engine::Step();
    EXPECT_TRUE(Arrow(4, 0)->enabled());
    EXPECT_EQ(Arrow(4, 0)->spriteName(), "fx_arrow_u");
    EXPECT_FALSE(Arrow(4, 1)->enabled());
    // The next row starts once the row above has run 0.12 s.
    Frames(8);
    // One step and eight more make 0.15 s, past the 0.12 s of the first row but short of the 0.24
    // s that the third row needs.
    EXPECT_TRUE(Arrow(4, 1)->enabled());
    EXPECT_FALSE(Arrow(4, 2)->enabled());
    EXPECT_LT(Arrow(4, 0)->transform().localPosition().y, 0.0f)
        << "slides down the way pieces fall";
    EXPECT_TRUE(GravityDisplayer::useDefaultGravity());
    // A tap fades them all and stops the chains.
    PlayerInputManager::SendClickEvent();
    // Half a second would be enough for several more rows to start if the chains were still
    // running.
    Frames(30);
    for (int y = 0; y < 9; ++y) EXPECT_FALSE(Arrow(4, y)->enabled()) << y;
}

TEST_F(GravityDisplayTest, DropDirectionsAndTheChainMark) {
    EXPECT_EQ(GravityDisplayer::GetDropPosition(DROP_DIR::U), (engine::Vector3{0, -0.52f, 0}));
    EXPECT_EQ(GravityDisplayer::GetDropPosition(DROP_DIR::L), (engine::Vector3{0.52f, 0, 0}));
    EXPECT_EQ(GravityDisplayer::GetDropPosition(DROP_DIR::List), (engine::Vector3{}));
    Start();
    // A cell whose direction is the chain mark has no arrow of the four to show.
    At(3, 3)->PossibleDrop_Dirs = {DROP_DIR::List};
    At(3, 3)->SetDrop_Dir(DROP_DIR::List);
    GravityDisplayer::Of(At(3, 3))->Play();
    engine::Engine::Step();
    EXPECT_FALSE(Arrow(3, 3)->enabled());
    // One cell with another direction is enough to end the default gravity.
    EXPECT_FALSE(GravityDisplayer::useDefaultGravity());
}

}  // namespace
