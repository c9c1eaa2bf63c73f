/*
 * Runs the gimmick steps without a scene and checks the cells they leave behind: ice cream
 * spreading and spawning, colour changes, and bears climbing and spawning. RunFrom enters a chosen
 * step and lets the sequence run on towards Wait, so one call stands for one settled move. Tests
 * about intervals, limits or alternating starts call it several times, since what one move leaves
 * behind decides the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/JellyBearItem.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/MagicColorPanel.h"
#include "match/steps/BaseStep.h"
#include "match/steps/BearSpawnStep.h"

namespace {

// The gimmick steps on a logic-only board: without a host every animation ends at once, so
// entering a step runs it and the steps after it.
class GimmickStepsTest : public ::testing::Test, public MatchFixture {
protected:
    GimmickStepsTest() { mgr.SetMatchState(MatchState::Playing); }

    // The steps of one settled move, from `first` on.
    void RunFrom(StepType first) {
        // Raised before SetStep, because without a host the step already runs inside that call.
        BaseStep::isItemStep = true;
        mgr.SetStep(first);
        // Updates only if entering the step has not led to Wait by itself, and at most three
        // times, so a step that never finishes fails a check instead of hanging the test.
        for (int i = 0; i < 3 && mgr.m_StepType != StepType::Wait; ++i) mgr.Update();
    }

    // Counts cells, so a source that stays plus one copy gives 2.
    int IceCreamCells() const {
        int n = 0;
        for (const Board* bd : mgr.m_ListBoard)
            n += bd->GetPanel(PanelType::IceCream_Block) ? 1 : 0;
        return n;
    }

    Stage& CSD() { return *mgr.m_CSD; }
};

TEST_F(GimmickStepsTest, IceCreamSpreadsOntoOnePlainNeighbourEachMoveUnlessItWasHit) {
    CSD().IceCream_Interval = 1;
    CSD().IceCreamCreator_Interval = 1;
    Fill({"RGB", "GBR"});
    At(1, 0)->ItemDestroy();
    // Strength 2 tells a copied strength from the fixed 1 that a spawner gives.
    At(1, 0)->GenPanel(PanelType::IceCream_Block, 2, 0, "");
    RunFrom(StepType::IceCream);
    ASSERT_EQ(IceCreamCells(), 2);
    // The copy takes the source's strength and replaces the plain piece it grew over.
    for (const Board* bd : {At(0, 0), At(2, 0), At(1, 1)}) {
        // Which of the three neighbours gets the copy is left open, so the ones without it are
        // passed over; the count of 2 above shows that there is one.
        if (const Panel* copy = bd->GetPanel(PanelType::IceCream_Block)) {
            EXPECT_EQ(copy->Defence, 2);
            EXPECT_EQ(bd->m_Item, nullptr);
        }
    }
    // Marks ice cream as hit during this move. The step skips the spread once and lowers the flag
    // itself, so the count stays at 2.
    IceCreamPanel::m_IceCreamBrust = true;
    RunFrom(StepType::IceCream);
    EXPECT_EQ(IceCreamCells(), 2);
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
}

TEST_F(GimmickStepsTest, IceCreamNeverSpreadsOverSpecialOrGimmickPiecesOrCages) {
    CSD().IceCream_Interval = 1;
    // The source in the middle has four neighbours, each ruled out differently: a line piece
    // above, a chameleon to the left, a caged normal piece to the right and a donut below. A count
    // of 1 means that only the source is left.
    At(1, 1)->GenPanel(PanelType::IceCream_Block, 1, 0, "");
    Put(1, 0, ItemType::Line_X, ColorType::RED);
    Put(0, 1, ItemType::Chameleon, ColorType::RED);
    Put(2, 1, ItemType::Normal, ColorType::RED);
    At(2, 1)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    Put(1, 2, ItemType::Donut, ColorType::None);
    RunFrom(StepType::IceCream);
    EXPECT_EQ(IceCreamCells(), 1);
}

TEST_F(GimmickStepsTest, SpawnerCopiesWithStrengthOneAndAnEmptySourceCopiesNothing) {
    CSD().IceCreamCreator_Interval = 1;
    CSD().IceCream_Interval = 1;
    // Strength 5 differs from the 1 expected on the copy, which shows that the spawner does not
    // pass on its own.
    At(4, 4)->GenPanel(PanelType::IceCream_Creator, 5, 0, "");
    Put(4, 3, ItemType::Normal, ColorType::RED);
    RunFrom(StepType::IceCream);
    ASSERT_NE(At(4, 3)->GetPanel(PanelType::IceCream_Block), nullptr);
    EXPECT_EQ(At(4, 3)->GetPanel(PanelType::IceCream_Block)->Defence, 1);

    // A spent ice cream still on the board gives nothing.
    At(4, 3)->GetPanel(PanelType::IceCream_Block)->Defence = 0;
    // With the creator gone, the spent block at (4, 3) is the source left beside the plain piece
    // at (4, 2).
    At(4, 4)->PanelDestroy(PanelType::IceCream_Creator);
    Put(4, 2, ItemType::Normal, ColorType::RED);
    RunFrom(StepType::IceCream);
    EXPECT_EQ(At(4, 2)->GetPanel(PanelType::IceCream_Block), nullptr);
    ASSERT_TRUE(At(4, 2)->m_Item);
}

TEST_F(GimmickStepsTest, ChameleonsAndMagicColourCellsEndOnAnotherColour) {
    Fill({"", "", "", "", "RGBYPO"});
    Put(0, 0, ItemType::Chameleon, ColorType::RED);
    Put(1, 0, ItemType::Normal, ColorType::BLUE);
    At(1, 0)->GenPanel(PanelType::MagicColor, 1, 0, "");
    // A rainbow has no colour to change, so the magic colour panel under it must leave it at None.
    Put(2, 0, ItemType::Rainbow, ColorType::None);
    At(2, 0)->GenPanel(PanelType::MagicColor, 1, 0, "");
    RunFrom(StepType::Chameleon);
    EXPECT_NE(ItemAt(0, 0)->m_Color, ColorType::RED);
    EXPECT_NE(ItemAt(1, 0)->m_Color, ColorType::BLUE);
    EXPECT_EQ(ItemAt(2, 0)->m_Color, ColorType::None);
    // The panel's rotation has to be over when the step ends, even with no animation to finish it.
    EXPECT_FALSE(At(1, 0)->GetPanel<MagicColorPanel>()->IsRotate());
    EXPECT_EQ(mgr.m_StepType, StepType::Wait);
}

TEST_F(GimmickStepsTest, BearsClimbTowardsTheirSourceAndTurnPlainAtTheTop) {
    // The bottom row leaves a swap open, so the Wait step at the end does not shuffle.
    Fill({"R", "G", "B", "", "", "", "", "", "RRGR"});
    Put(0, 2, ItemType::JellyBear, ColorType::BLUE);
    Put(3, 0, ItemType::JellyBear, ColorType::GREEN);
    // The blue bear at (0, 2) swaps with the green piece above it, so the bear ends at (0, 1) and
    // green at (0, 2). The bear at (3, 0) is already in the top row and becomes a normal piece of
    // its own colour.
    RunFrom(StepType::BearJump);
    EXPECT_NE(dynamic_cast<JellyBearItem*>(ItemAt(0, 1)), nullptr);
    // The swap must also update the piece's link back to its board cell, not just the cell's link
    // to the piece.
    EXPECT_EQ(ItemAt(0, 1)->m_Board, At(0, 1));
    EXPECT_EQ(ItemAt(0, 2)->m_Color, ColorType::GREEN);
    EXPECT_EQ(ItemAt(3, 0)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ItemAt(3, 0)->m_Color, ColorType::GREEN);
}

TEST_F(GimmickStepsTest, BearBelowABearStaysWhereItIs) {
    // The upper bear has nothing above it to swap with, so the lower one waits too.
    Put(0, 1, ItemType::JellyBear, ColorType::BLUE);
    Put(0, 2, ItemType::JellyBear, ColorType::GREEN);
    RunFrom(StepType::BearJump);
    EXPECT_EQ(ItemAt(0, 1)->m_Color, ColorType::BLUE);
    EXPECT_EQ(ItemAt(0, 2)->m_Color, ColorType::GREEN);
    EXPECT_EQ(JellyBearItem::m_Count, 2);
}

TEST_F(GimmickStepsTest, BearsSpawnWithAnIntervalOfZeroAndAlternateTheirStarts) {
    CSD().Bear_MaxExist = 5;
    CSD().Bear_Interval = 0;
    Fill({"", "", "", "", "", "", "", "", "RGBYPO"});
    At(1, 8)->GenSpecialPanel(PanelType::JellyBearStart, 1, 0, "");
    At(4, 8)->GenSpecialPanel(PanelType::JellyBearStart, 1, 0, "");
    RunFrom(StepType::BearSpawn);
    ASSERT_EQ(JellyBearItem::m_Count, 1);
    // Either start may come first, so the test finds out which one was used and expects the other
    // next time.
    const bool firstLeft = dynamic_cast<JellyBearItem*>(ItemAt(1, 8)) != nullptr;
    // The bear walks off its start before the next spawn.
    Board* used = firstLeft ? At(1, 8) : At(4, 8);
    // Replaces the bear with a plain piece, which frees the start. If the same start were used
    // again, the last check would find no bear on the other one.
    used->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    RunFrom(StepType::BearSpawn);
    EXPECT_NE(dynamic_cast<JellyBearItem*>(ItemAt(firstLeft ? 4 : 1, 8)), nullptr);
}

TEST_F(GimmickStepsTest, BearsWaitForTheirIntervalAndTheBoardsLimit) {
    CSD().Bear_MaxExist = 1;
    CSD().Bear_Interval = 2;
    Fill({"", "", "", "", "", "", "", "", "RGB"});
    At(1, 8)->GenSpecialPanel(PanelType::JellyBearStart, 1, 0, "");
    // With an interval of 2 the first move only counts and the second one spawns.
    RunFrom(StepType::BearSpawn);
    EXPECT_EQ(JellyBearItem::m_Count, 0);
    RunFrom(StepType::BearSpawn);
    EXPECT_EQ(JellyBearItem::m_Count, 1);
    // Two more moves complete another interval, so it is the limit of 1 that keeps the count where
    // it is.
    RunFrom(StepType::BearSpawn);
    RunFrom(StepType::BearSpawn);
    EXPECT_EQ(JellyBearItem::m_Count, 1);
}

}  // namespace
