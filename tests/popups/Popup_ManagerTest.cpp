/*
 * Checks how the popup hub treats indices it has no popup for, and where it puts the dim
 * background while popups are stacked. Both tests run on a started stage, so they also show what
 * the popups do to the match and to touches on the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StageEndFixture.h"
#include "engine/ui/UIPanel.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"

namespace {

class Popup_ManagerTest : public StageEndFixture {
protected:
    static int Depth(const engine::GameObject& object) {
        return object.GetComponent<engine::UIPanel>()->depth();
    }
    static engine::GameObject& Cell(int x, int y) {
        MatchRunner& runner = *MatchRunner::Instance;
        return *runner.View()->CellObject(runner.Match().GetBoard(x, y));
    }
};

TEST_F(Popup_ManagerTest, UnknownIndicesAreIgnoredAndLoggedOnce) {
    PlayStage(1);
    shell_test::LoggedLines log;
    PopupPort& popups = *engine::Port<PopupPort>::Get();
    // Repeats 2 and 99 on purpose: together with the pop of 12 there are five different indices,
    // and each must be logged exactly once.
    for (int index : {2, 99, -3, 5, 2, 99}) popups.Popup_Push(index);
    popups.Popup_Pop(12);
    Frames(20);
    EXPECT_TRUE(Hub().popup_stack.empty());
    EXPECT_FALSE(Hub().popup_bg->activeSelf());
    for (const char* index : {"2", "99", "-3", "5", "12"}) {
        const std::string line = std::string("Popup ") + index + " is not available";
        EXPECT_EQ(std::count(log.All().begin(), log.All().end(), line), 1) << line;
    }
    // A push that opens nothing must not stop the match either.
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);

    // A known popup still opens after them, and a repeated push opens it once.
    popups.SetGameOver(0, 1);
    popups.Popup_Push(PopupIndex::GameOver);
    popups.Popup_Push(PopupIndex::GameOver);
    WaitForPopup(PopupIndex::GameOver);
    EXPECT_EQ(Hub().popup_stack, std::vector<int>{PopupIndex::GameOver});
}

TEST_F(Popup_ManagerTest, DimBackgroundLiesUnderTheTopAndTakesTheBoardsTouches) {
    PlayStage(1);
    // Shows that the cell is on screen, so the refused tap further down is due to the cover.
    ASSERT_TRUE(engine::InputDriver::ScreenPointOf(Cell(4, 4)).has_value());
    engine::GameObject& result = Popup(PopupIndex::GameResult);
    engine::GameObject& gameOver = Popup(PopupIndex::GameOver);
    // A lower game-over popup shows under the result popup stacked on it.
    gameOver.GetComponent<engine::UIPanel>()->SetDepth(Depth(result) - 10);

    FailBy(FailType::Limit_Move);
    EXPECT_TRUE(Hub().popup_bg->activeSelf());
    // With the result popup at depth 50, for example, the game-over popup lies at 40 and the
    // background at 39. It rises to 49 under the result popup and drops back to 39 when that
    // closes.
    EXPECT_EQ(Depth(*Hub().popup_bg), Depth(gameOver) - 1);
    EXPECT_FALSE(engine::InputDriver::Tap(Cell(4, 4))) << "the board is covered";

    engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::GameResult);
    WaitForPopup(PopupIndex::GameResult);
    EXPECT_EQ(Depth(*Hub().popup_bg), Depth(result) - 1);

    Hub().Popup_Pop(-1);
    EXPECT_FALSE(result.activeSelf());
    EXPECT_TRUE(gameOver.activeSelf());
    EXPECT_EQ(Depth(*Hub().popup_bg), Depth(gameOver) - 1);

    Hub().Popup_Pop(-1);
    EXPECT_FALSE(Hub().popup_bg->activeSelf());
    EXPECT_TRUE(engine::InputDriver::Tap(Cell(4, 4))) << "open again once the popups are gone";
}

}  // namespace
