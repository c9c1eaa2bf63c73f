/*
 * Runs gravity on 9x9 boards and checks where pieces come to rest and which flags the cells keep.
 * A typical test sets panels or directions in the stage, calls Build, fills the board, empties
 * some cells and lets Settle alternate passes and motion until all is still. A pass
 * (GravityDropItemRow) gives a piece its new cell and sets m_DropAnim there; Update moves the
 * piece and clears the flag when it arrives. Stage changes must come before Build, which reads
 * them into the cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DropLoops.h"
#include "GravityFixture.h"

namespace {

class GravityTest : public ::testing::Test, public GravityFixture {
protected:
    std::vector<Board*> Row(int y) const {
        std::vector<Board*> row;
        for (int x = 0; x < 9; ++x) row.push_back(At(x, y));
        return row;
    }
    std::vector<Board*> Column(int x) const {
        std::vector<Board*> column;
        for (int y = 0; y < 9; ++y) column.push_back(At(x, y));
        return column;
    }
    // m_DropAnim marks a cell whose piece is still on its way. One left set on a still board would
    // keep that cell busy for good.
    bool AnyDropAnim() const {
        return std::any_of(grid.Cells().begin(), grid.Cells().end(),
                           [](const Board* bd) { return bd->m_DropAnim; });
    }
};

TEST_F(GravityTest, ColumnRefillsEachPieceMovingDownByTheGap) {
    Build();
    FillAll();
    // The pointers are kept so that the test can tell moved pieces from new ones of the same
    // colour.
    std::vector<Item*> above;
    for (int y = 0; y < 6; ++y) above.push_back(At(4, y)->m_Item.get());
    for (int y = 6; y < 9; ++y) At(4, y)->ItemDestroy();

    // Passes start at the foot of each column and work towards the source. Settle gives -1 when
    // the board never comes to rest.
    ASSERT_GT(Settle(Row(8)), 0);

    // Three cells were emptied at the foot, so the piece from row y must end in row y + 3: row 0
    // goes to row 3 and row 5 to row 8. New pieces take rows 0 to 2.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(At(4, y + 3)->m_Item.get(), above[y]) << y;
    EXPECT_EQ(EmptyCells(), 0);
    EXPECT_FALSE(AnyDropAnim());
    // Every piece of the column ended with a landing on its final cell; nothing else landed.
    std::map<Board*, int> perCell;
    for (Board* bd : landed) {
        EXPECT_EQ(bd->X, 4);
        perCell[bd] += 1;
    }
    EXPECT_EQ(perCell.size(), 9u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GravityTest, EmptyBoardFillsFromTheHeadsInEveryDirection) {
    struct Case {
        DROP_DIR dir;
        bool byRow;  // the starts are a row (else a column)
        int line;    // of the starts
        int entryLine;
    };
    // A direction names the side a cell is fed from. With U, pieces enter at row 0 and the passes
    // start at row 8; with L they enter at column 0 and the passes start at column 8.
    const Case cases[] = {
        {DROP_DIR::U, true, 8, 0},
        {DROP_DIR::D, true, 0, 8},
        {DROP_DIR::L, false, 8, 0},
        {DROP_DIR::R, false, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        SetAllDirs(c.dir);
        Build();
        landed.clear();
        const std::vector<Board*> starts = c.byRow ? Row(c.line) : Column(c.line);
        ASSERT_GT(Settle(starts), 0);
        EXPECT_EQ(EmptyCells(), 0);
        EXPECT_FALSE(AnyDropAnim());
        // The board starts empty, so each of its 81 cells must receive one landing. The list is
        // cleared before each case because it grows across them.
        EXPECT_EQ(landed.size(), 81u);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(GravityTest, SpawnedPieceStartsOneCellBeyondItsHeadAndScalesIn) {
    Build();
    // One pass without an Update, so the view below still shows the very start of the fall: row
    // -1, one above the head at row 0.
    gravity.GravityDropItemRow(*At(2, 8));
    Item* spawned = At(2, 0)->m_Item.get();
    ASSERT_NE(spawned, nullptr);
    const std::optional<FallView> view = gravity.View(spawned);
    ASSERT_TRUE(view.has_value());
    EXPECT_FLOAT_EQ(view->cell.x, 2.0f);
    EXPECT_FLOAT_EQ(view->cell.y, -1.0f);
    EXPECT_FLOAT_EQ(view->scale, 0.3f);
    EXPECT_TRUE(At(2, 0)->m_DropAnim);
    EXPECT_EQ(At(2, 1)->m_Item, nullptr) << "a pass moves each gap by one cell at most";
}

TEST_F(GravityTest, BlockedSourceIsRefilledFromTheDiagonal) {
    AddPanel(4, 3, PanelType::Fixed_Block);
    Build();
    FillAll();
    for (int y = 4; y < 9; ++y) At(4, y)->ItemDestroy();
    // Names the side to try first, so the first piece to slide in is the one at (3, 3), which is
    // remembered below.
    At(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
    Item* fromLeft = At(3, 3)->m_Item.get();

    ASSERT_GT(Settle(Row(8)), 0);

    EXPECT_EQ(EmptyCells(), 0);
    EXPECT_FALSE(AnyDropAnim());
    // The first slide came from the side Side_Dir names and passed down the column.
    bool found = false;
    for (int y = 4; y < 9; ++y) found = found || At(4, y)->m_Item.get() == fromLeft;
    EXPECT_TRUE(found);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GravityTest, HoleIsPassedOver) {
    AddPanel(6, 4, PanelType::Default_Empty);
    Build();
    FillAll();
    Item* overHole = At(6, 3)->m_Item.get();
    At(6, 5)->ItemDestroy();

    ASSERT_GT(Settle(Row(8)), 0);

    EXPECT_EQ(At(6, 5)->m_Item.get(), overHole);
    // The hole holds no piece, yet EmptyCells is 0 below: IsNowItemEmpty is false for a cell that
    // cannot hold one.
    EXPECT_EQ(At(6, 4)->m_Item, nullptr);
    EXPECT_EQ(EmptyCells(), 0);
}

TEST_F(GravityTest, WarpCarriesPiecesIntoAnotherColumnOncePerCascade) {
    // The shared value 5 pairs the entrance with the exit. Build turns the pair into the two
    // pointers checked below.
    AddPanel(2, 8, PanelType::Warp_In, 5);
    AddPanel(6, 0, PanelType::Warp_Out, 5);
    Build();
    ASSERT_EQ(At(2, 8)->m_WarpOutBoard, At(6, 0));
    ASSERT_EQ(At(6, 0)->m_WarpInBoard, At(2, 8));
    FillAll();
    std::vector<ColorType> column2;
    // Read from the foot upwards, because the lowest piece goes through the warp first and so ends
    // lowest in column 6.
    for (int y = 8; y >= 0; --y) column2.push_back(At(2, y)->m_Item->m_Color);
    for (int y = 0; y < 9; ++y) At(6, y)->ItemDestroy();

    std::vector<Board*> starts = Row(8);
    // Column 2 gets no start of its own: the walk from (6, 8) reaches the top of column 6 and goes
    // on through the warp into column 2.
    starts.erase(starts.begin() + 2);
    for (Board* start : starts) gravity.GravityDropItemRow(*start);
    // The piece leaving through the warp-in cell belongs to no cell while it slides out.
    int leaving = 0;
    gravity.ForEachFalling([&](const Item& item, const FallView& view) {
        // The leaving piece still names (2, 8) as its board, although that cell no longer holds
        // it. This mismatch is how the test recognises it.
        if (item.m_Board == At(2, 8) && At(2, 8)->m_Item.get() != &item) {
            ++leaving;
            EXPECT_FLOAT_EQ(view.cell.x, 2.0f);
        }
    });
    EXPECT_EQ(leaving, 1);
    ASSERT_GT(Settle(starts), 0);

    // Column 6 took column 2's pieces in order, each passed the warp once.
    for (int y = 8, i = 0; y >= 0; --y, ++i) {
        ASSERT_NE(At(6, y)->m_Item, nullptr) << y;
        EXPECT_EQ(At(6, y)->m_Item->m_Color, column2[static_cast<std::size_t>(i)]) << y;
        EXPECT_EQ(At(6, y)->m_Item->m_WarpPassCount, 1) << y;
    }
    EXPECT_EQ(EmptyCells(), 0);
    EXPECT_FALSE(AnyDropAnim());
    EXPECT_FALSE(gravity.AnyMoving());
    EXPECT_TRUE(errors.empty());

    // Once the board is still every piece may pass the warps again, so one held at the
    // warp-in cell can leave it.
    At(2, 8)->m_Item->m_WarpPassCount = 1;
    // A pass count of 1 holds the piece at the entrance. The reset to 0 is what lets it drop
    // again.
    ASSERT_FALSE(At(2, 8)->IsNowItemDrop());
    Board::WarpPassCountReset(grid.Cells());
    EXPECT_TRUE(At(2, 8)->IsNowItemDrop());
    for (const Board* bd : grid.Cells()) EXPECT_EQ(bd->m_Item->m_WarpPassCount, 0) << bd->Index();
}

TEST_F(GravityTest, LoopingDropDirectionsEndWithOneLoggedError) {
    for (const DropLoop& c : DropLoops()) {
        SCOPED_TRACE(c.name);
        SetAllDirs(DROP_DIR::U);
        // In the first loop (4, 5) is fed from (4, 4) and (4, 4) from (4, 5). A walk up from (4,
        // 8) reaches (4, 5) and would then go round between the two.
        for (const auto& [cell, dir] : c.dirs) SetDir(cell.first, cell.second, {dir});
        Build();
        errors.clear();
        Board* start = At(c.columnFoot.first, c.columnFoot.second);
        for (int frame = 0; frame < 300; ++frame) {
            gravity.GravityDropItemRow(*start);
            gravity.Update(kFrame);
        }
        // There were 300 passes but one message is expected, so the loop must be reported once per
        // Build and not in each pass.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("loop"), std::string::npos) << errors[0];
    }
}

TEST_F(GravityTest, PieceThatStopsBeingActiveWhileFallingReleasesItsCell) {
    struct Case {
        const char* name;
        void (*end)(Board& cell);
    };
    const Case cases[] = {
        {"hidden", [](Board& cell) { cell.m_Item->SetVisible(false); }},
        {"replaced",
         [](Board& cell) {
             cell.GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        FillAll();
        At(1, 8)->ItemDestroy();
        // The pass moves the piece from (1, 7) into (1, 8) and marks the cell. The case then hides
        // or replaces that piece before it has arrived.
        gravity.GravityDropItemRow(*At(1, 8));
        ASSERT_TRUE(At(1, 8)->m_DropAnim);
        c.end(*At(1, 8));
        errors.clear();
        gravity.Update(kFrame);
        // The cell must be freed although no landing took place, and it must also be marked for a
        // match check. The lost fall is logged once.
        EXPECT_FALSE(At(1, 8)->m_DropAnim);
        EXPECT_TRUE(At(1, 8)->m_MatchingCheck);
        EXPECT_FALSE(gravity.View(At(1, 8)->m_Item.get()).has_value());
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(GravityTest, SideSlideTakesTheNamedSideFirstAndFlipsOnlyWhenForcedTo) {
    struct Case {
        const char* name;
        SQR_DIR sideDir;
        bool leftFree;
        std::pair<int, int> expected;
        SQR_DIR after;
    };
    // In the third case the named left side is busy, so the piece comes from (5, 3) and Side_Dir
    // changes to the right. In the first two the named side is free and Side_Dir stays as it was.
    const Case cases[] = {
        {"left named", SQR_DIR::TOPLEFT, true, {3, 3}, SQR_DIR::TOPLEFT},
        {"right named", SQR_DIR::TOPRIGHT, true, {5, 3}, SQR_DIR::TOPRIGHT},
        {"left busy", SQR_DIR::TOPLEFT, false, {5, 3}, SQR_DIR::TOPRIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AddPanel appends to the stage, so the copy is put back after Build; otherwise the block
        // would be added to (4, 3) again in each round.
        Stage plain = stage;
        AddPanel(4, 3, PanelType::Fixed_Block);
        Build();
        stage = plain;
        FillAll();
        At(4, 4)->ItemDestroy();
        // A set m_DropAnim makes (3, 3) look as if its piece were still falling, so it cannot
        // serve as a source.
        if (!c.leftFree) At(3, 3)->m_DropAnim = true;
        At(4, 4)->Side_Dir = c.sideDir;
        EXPECT_EQ(gravity.SideDrop(*At(4, 4)), At(c.expected.first, c.expected.second));
        EXPECT_EQ(At(4, 4)->Side_Dir, c.after);
    }
}

TEST_F(GravityTest, DiagonalSourceWhoseStraightReceiverWaitsKeepsItsPiece) {
    Build();
    FillAll();
    EXPECT_TRUE(gravity.CheckLastDrop(*At(3, 3)));
    // With (3, 4) empty, the piece at (3, 3) is due to fall straight down, so it must not be given
    // away to a diagonal cell.
    At(3, 4)->ItemDestroy();
    EXPECT_FALSE(gravity.CheckLastDrop(*At(3, 3)));
}

}  // namespace
