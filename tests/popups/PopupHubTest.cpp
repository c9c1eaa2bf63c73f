#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageEndFixture.h"
#include "match/steps/StepType.h"

namespace {

class PopupHubTest : public StageEndFixture {
protected:
    static bool Shown(int index) { return Popup(index).activeSelf(); }
    static bool Touch() { return Root().m_isTouch; }
    static std::vector<int> Stack() { return Hub().popup_stack; }
    void Back() {
        engine::InputDriver::PressBack();
        Frames(1);
    }
};

TEST_F(PopupHubTest, NestedPushesStackInOrderAndKeepTouchLockedUntilBothShow) {
    // Pushed in one frame: a popup shown after 0.2 s and one shown on the next frame.
    PopupPort& popups = *engine::Port<PopupPort>::Get();
    popups.Popup_Push(PopupIndex::GameQuit);
    popups.Popup_Push(PopupIndex::ItemBuy);
    EXPECT_EQ(Stack(), (std::vector<int>{PopupIndex::GameQuit, PopupIndex::ItemBuy}));
    Frames(2);
    EXPECT_TRUE(Shown(PopupIndex::ItemBuy));
    EXPECT_FALSE(Shown(PopupIndex::GameQuit));
    EXPECT_FALSE(Touch()) << "the slower popup is not ready yet";
    Frames(14);
    EXPECT_TRUE(Shown(PopupIndex::GameQuit));
    EXPECT_TRUE(Touch());

    // Closing the lower one closes it, not the frontmost one.
    popups.Popup_Pop(PopupIndex::GameQuit);
    EXPECT_FALSE(Shown(PopupIndex::GameQuit));
    EXPECT_TRUE(Shown(PopupIndex::ItemBuy));
    EXPECT_EQ(Stack(), std::vector<int>{PopupIndex::ItemBuy});
    EXPECT_TRUE(Hub().popup_bg->activeSelf());
    popups.Popup_Pop(-1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Hub().popup_bg->activeSelf());
}

TEST_F(PopupHubTest, ClosingPopupRunsItsOwnCloseActionWhateverWasPushedLast) {
    // The notice's close action marks the special mission as announced at stage 30.
    Stages().TotalnowStage = 29;
    Root().m_specialPopchk = false;
    PopupPort& popups = *engine::Port<PopupPort>::Get();
    popups.Popup_Push(PopupIndex::Notice);
    popups.Popup_Push(PopupIndex::GameQuit);
    Frames(15);

    // The notice is drawn over the quit popup pushed after it; the quit popup closes first.
    Hub().Popup_Pop(PopupIndex::GameQuit);
    EXPECT_EQ(Stack(), std::vector<int>{PopupIndex::Notice});
    EXPECT_FALSE(Root().m_specialPopchk) << "the quit popup has no close action";

    ASSERT_TRUE(Tap(PopupIndex::Notice, "ExitClick"));
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Root().m_specialPopchk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("SpecialPopchk", false));
}

TEST_F(PopupHubTest, BackKeyReachesTheFrontmostPopupOrOpensPauseOrQuit) {
    // On the world map with nothing open: the quit question, and back again closes it.
    Back();
    EXPECT_EQ(Stack(), std::vector<int>{PopupIndex::GameQuit});
    Back();
    EXPECT_EQ(Stack(), std::vector<int>{PopupIndex::GameQuit}) << "ignored while it comes up";
    Frames(15);
    Back();
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);

    // The goals popup: back starts play as its start button does.
    ASSERT_TRUE(engine::InputDriver::Tap("Stage_1"));
    WaitForPopup(PopupIndex::Mission);
    Back();
    Settle();
    EXPECT_TRUE(Playing(1));

    // In a stage: the pause popup, only while the board waits for a move.
    Match().m_StepType = StepType::Matching;
    Back();
    Frames(15);
    EXPECT_TRUE(Stack().empty()) << "nothing during a cascade";
    Match().m_StepType = StepType::Wait;
    Back();
    WaitForPopup(PopupIndex::Pause);
    Back();
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Playing(1)) << "back on the pause popup resumes";

    // The game-over popup: back is its way to the world map.
    FailBy(FailType::Limit_Move);
    Back();
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);

    // The result popup: back is its way to the world map too.
    PlayStage(1);
    ClearWith(1);
    Back();
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Root().GetGameState(), GAMESTATE::WorldMap);
}

}  // namespace
