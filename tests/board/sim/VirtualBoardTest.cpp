/*
 * Exercises falls simulated on a VirtualBoard, which holds its own piece for each cell while the
 * live cells stay as they are. VirtualItemReset copies the live pieces in, then the tests clear,
 * create or drop virtual pieces and compare the outcome with the live pointers. The falls also
 * read the live cells to decide what is empty, so an expected result depends on both layers. The
 * last two tests use live cells alone and check how cakes, pieces and panels count towards goals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "board/panels/CakePanel.h"
#include "board/sim/CellKinds.h"
#include "board/sim/VirtualBoard.h"

namespace {

// Colours step through R, Y, G, B along both rows and columns, so no two direct neighbours match
// and the board starts without runs.
const std::vector<std::string> kFull = {"RYGBRYGBR", "YGBRYGBRY", "GBRYGBRYG",
                                        "BRYGBRYGB", "RYGBRYGBR", "YGBRYGBRY",
                                        "GBRYGBRYG", "BRYGBRYGB", "RYGBRYGBR"};

// A floor under every cell: cells without one are holes the falls pass over.
void LayFloor(BoardFixture& board) {
    for (Board* bd : board.grid.Cells()) bd->DefaultPanel(PanelType::Default_Full, 1, 0, "");
}

class VirtualBoardTest : public ::testing::Test {
protected:
    // Runs before each test body, because gtest builds a new fixture for every test; Fill then
    // only has to place pieces.
    VirtualBoardTest() { LayFloor(board); }

    BoardFixture board;
    VirtualBoard sim;

    const Item* Real(int x, int y) const { return board.At(x, y)->m_Item.get(); }
    const VirtualItem& Sim(int x, int y) const { return sim.Get(*board.At(x, y)); }
};

TEST_F(VirtualBoardTest, ResetCopiesEveryRealPieceAndDropsMadePieces) {
    board.Fill({"RY.", "GB."});
    // The layout leaves (2, 0) empty, so this piece has no live counterpart and must be gone after
    // the reset.
    sim.VirtualCreateItem(*board.At(2, 0), ItemType::Bomb, ColorType::RED);
    sim.VirtualItemReset(board.grid.Cells());
    for (const Board* bd : board.grid.Cells()) {
        EXPECT_EQ(sim.Get(*bd).real, bd->m_Item.get()) << bd->X << "," << bd->Y;
        EXPECT_EQ(sim.Get(*bd).Exists(), bd->m_Item != nullptr);
    }
}

// The emptiness tests read the real pieces: burst cells that still hold theirs take nothing.
TEST_F(VirtualBoardTest, SettledBoardLeavesBurstCellsEmpty) {
    board.Fill(kFull);
    sim.VirtualItemReset(board.grid.Cells());
    for (int x = 3; x <= 5; ++x) sim.Clear(*board.At(x, 4));
    for (int x = 3; x <= 5; ++x) sim.VirtualMyGravityDropItemRow(*board.At(x, 4));
    for (int x = 3; x <= 5; ++x) {
        EXPECT_FALSE(Sim(x, 4).Exists());
        // Had the gaps counted as empty, row 3 would have moved down; the equal pointers show that
        // it stayed.
        EXPECT_EQ(Sim(x, 3).real, Real(x, 3));
    }
}

TEST_F(VirtualBoardTest, EmptyCellTakesThePieceAboveWithoutTouchingTheLiveCells) {
    board.Fill({"R", "Y", "G", "."});
    const Item* yellow = Real(0, 1);
    sim.VirtualItemReset(board.grid.Cells());
    sim.VirtualMyGravityDropItemRow(*board.At(0, 3));
    EXPECT_EQ(Sim(0, 3).real, Real(0, 2));
    // The cell it left still holds its real piece, so nothing falls into it.
    EXPECT_FALSE(Sim(0, 2).Exists());
    EXPECT_EQ(Sim(0, 1).real, yellow);
    EXPECT_EQ(board.At(0, 3)->m_Item, nullptr);
    EXPECT_EQ(Real(0, 1), yellow);
}

TEST_F(VirtualBoardTest, FoodIsNotMovedBelowItsArrivalCell) {
    board.Fill({"R", "Y", "G"});
    board.At(0, 3)->GenItem(ItemType::Misson_Food1, ColorType::None, 0, false, false, false);
    board.At(0, 5)->GenSpecialPanel(PanelType::FoodArrive, -1, 0, "");
    ASSERT_NE(board.At(0, 5)->m_FoodArrive, nullptr);
    const Item* food = Real(0, 3);
    sim.VirtualItemReset(board.grid.Cells());
    // The walk up from row 6 passes over the food on row 3, because the arrival cell on row 5 lies
    // between them, and takes the green piece from row 2 instead.
    sim.VirtualDropItem(*board.At(0, 6));
    EXPECT_EQ(Sim(0, 3).real, food);
    EXPECT_EQ(Sim(0, 6).real, Real(0, 2));
}

// Two cells that feed each other, by drop direction or by warps, with pieces that cannot
// fall: both upstream walks end.
TEST_F(VirtualBoardTest, UpstreamWalksEndOnCycles) {
    struct Case {
        const char* name;
        bool warps;
        bool pieces;
    };
    for (const Case& c :
         {Case{"drop directions, held pieces", false, true},
          Case{"drop directions, empty cells", false, false},
          Case{"warps, held pieces", true, true}, Case{"warps, empty cells", true, false}}) {
        SCOPED_TRACE(c.name);
        BoardFixture cycle;
        LayFloor(cycle);
        Board* a = cycle.At(0, 4);
        Board* b = cycle.At(1, 4);
        if (c.warps) {
            a->m_IsWarpOutBoard = b->m_IsWarpOutBoard = true;
            a->m_WarpInBoard = b;
            b->m_WarpInBoard = a;
        } else {
            // Each cell's one direction points at the other, a to its right and b to its left, and
            // index 0 selects that entry.
            a->PossibleDrop_Dirs = {DROP_DIR::R};
            b->PossibleDrop_Dirs = {DROP_DIR::L};
            a->SeleteDropIndex = b->SeleteDropIndex = 0;
        }
        if (c.pieces) {
            for (Board* bd : {a, b}) {
                bd->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
                bd->m_Item->Drop = false;
            }
        }
        VirtualBoard walk;
        walk.VirtualItemReset(cycle.grid.Cells());
        // Emptying a gives both walks a gap to fill. They must give up instead of circling, which
        // leaves a empty and b unchanged.
        walk.Clear(*a);
        walk.VirtualDropItem(*a);
        walk.VirtualMyGravityDropItemRow(*a);
        EXPECT_FALSE(walk.Get(*a).Exists());
        // In the cases without pieces both sides are null.
        EXPECT_EQ(walk.Get(*b).real, b->m_Item.get());
    }
}

TEST_F(VirtualBoardTest, RunsAreCountedOverTheVirtualPieces) {
    board.Fill({"RRGRR"});
    sim.VirtualItemReset(board.grid.Cells());
    sim.VirtualCreateItem(*board.At(1, 0), ItemType::Line_X, ColorType::GREEN);
    bool jam = false;
    std::vector<Board*> run;
    // The start cell is not counted. Going left from column 2, the virtual green at column 1
    // counts and the red at column 0 ends the run, which gives 1.
    EXPECT_EQ(sim.VirtualFindMatches_Dir_Recursive(*board.At(2, 0), ColorType::GREEN, SQR_DIR::LEFT,
                                                   jam, run),
              1);
    EXPECT_EQ(Coords(run), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(board.At(1, 0)->m_Item->m_Color, ColorType::RED);
}

TEST(CellKindsTest, CakeQuartersWithDefenceMinusOneAreNotCounted) {
    BoardFixture board;
    board.At(0, 0)->GenPanel(PanelType::Cake_A, 3, 0, "");
    board.At(1, 0)->GenPanel(PanelType::Cake_A, 3, 0, "");
    // An eaten part stays on its cell at defence -1.
    board.At(1, 0)->GetPanel<CakePanel>()->Defence = -1;
    // A quarter with defence 3 adds 1, so the result counts parts, not the hits they have left.
    EXPECT_EQ(CellKinds::CakePanelBrustCount(*board.At(0, 0)), 1);
    EXPECT_EQ(CellKinds::CakePanelBrustCount(*board.At(1, 0)), 0);
}

TEST(CellKindsTest, PiecesAndPanelsReportTheirGoalKinds) {
    BoardFixture board;
    board.Fill({"R"});
    board.At(1, 0)->GenItem(ItemType::Donut, ColorType::None, 0, false, false, false);
    board.At(2, 0)->GenPanel(PanelType::Wafer_floor, 2, 0, "");
    EXPECT_TRUE(CellKinds::ItemSameKind(*board.At(0, 0), MissionKind::Red));
    EXPECT_FALSE(CellKinds::ItemSameKind(*board.At(0, 0), MissionKind::Yellow));
    EXPECT_TRUE(CellKinds::ItemSameKind(*board.At(1, 0), MissionKind::Donut));
    // Panels give a number where pieces give a yes or no; a wafer with defence 2 still counts as
    // 1.
    EXPECT_EQ(CellKinds::PanelSameKind(*board.At(2, 0), MissionKind::Wafer), 1);
    EXPECT_EQ(CellKinds::PanelSameKind(*board.At(0, 0), MissionKind::Wafer), 0);
}

}  // namespace
