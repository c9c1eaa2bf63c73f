/*
 * Checks how a cell finds pieces of its own colour along its row, its column and in a two by two
 * square. Boards are drawn as rows of letters, with a dot for an empty cell, and results are
 * compared as coordinates in the order they were found. The start cell is not part of its own
 * results.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

class RunSearchTest : public ::testing::Test, public BoardFixture {};

struct RowCase {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int, int> start;
    Cells horizontal;
    Cells vertical;
    Cells square;
};

// GoogleTest finds this by its name and argument type, and prints the case name in place of raw
// bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class RunSearchTableTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RunSearchTableTest, FindsRowColumnAndSquarePartners) {
    // This test class takes only a parameter and has no board, so each case builds its own.
    BoardFixture board;
    const RowCase& c = GetParam();
    board.Fill(c.rows);
    Board* start = board.At(c.start.first, c.start.second);
    // One list serves all three searches, so each has to drop the previous result before adding
    // its own.
    std::vector<Board*> list;
    start->FindMatchesHorizontal(list);
    EXPECT_EQ(Coords(list), c.horizontal);
    start->FindMatchesVertical(list);
    EXPECT_EQ(Coords(list), c.vertical);
    start->FindMatchesSquare(list);
    EXPECT_EQ(Coords(list), c.square);
}

// Each walk lists cells from near to far, one direction after the other: from (0, 2) up to (0, 1)
// and (0, 0), then down to (0, 3). A single partner is too few for a run and leaves the list
// empty.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RunSearchTableTest,
    ::testing::Values(
        RowCase{"MiddleOfThree", {"RRR"}, {1, 0}, {{0, 0}, {2, 0}}, {}, {}},
        RowCase{"EndOfThree", {"RRR"}, {0, 0}, {{1, 0}, {2, 0}}, {}, {}},
        RowCase{"PairOnly", {"RR"}, {0, 0}, {}, {}, {}},
        RowCase{"OtherColourStopsWalk", {"RRYRR"}, {1, 0}, {}, {}, {}},
        RowCase{"ColumnUpThenDown", {"R", "R", "R", "R"}, {0, 2}, {}, {{0, 1}, {0, 0}, {0, 3}}, {}},
        RowCase{"SquareTopLeftWins",
                {"RR.", "RRR", ".RR"},
                {1, 1},
                {{0, 1}, {2, 1}},
                {{1, 0}, {1, 2}},
                {{1, 0}, {0, 1}, {0, 0}}},
        RowCase{"SquareBottomRight", {"RR", "RR"}, {0, 0}, {}, {}, {{0, 1}, {1, 0}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSearchTest, FallingOrBurstingPieceEndsAWalk) {
    Fill({"RRRR"});
    std::vector<Board*> list;
    // Only (1, 0) lies before the falling piece, which is one partner too few. From the other end,
    // (2, 0) is likewise alone before the bursting piece.
    At(2, 0)->m_DropAnim = true;
    At(0, 0)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());
    At(2, 0)->m_DropAnim = false;
    At(1, 0)->m_ItemBrusting = true;
    At(3, 0)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(RunSearchTest, PanelThatForbidsMatchingEndsAWalk) {
    Fill({"RRR"});
    // The middle piece keeps its colour, so only the cage can end the walk.
    At(1, 0)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    std::vector<Board*> list;
    At(0, 0)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(RunSearchTest, AroundListsRunCellsFirstThenNewSquareCellsOnce) {
    Fill({
        "RRR",
        "RR.",
    });
    const auto& around = At(0, 0)->FindMatchesAround(2);
    // The square shares (1, 0) with the run, so it adds just the two cells below.
    EXPECT_EQ(Coords(around), (Cells{{1, 0}, {2, 0}, {0, 1}, {1, 1}}));
}

TEST_F(RunSearchTest, AroundIsEmptyForAPairOrAPieceThatCannotMatch) {
    Fill({"RR"});
    EXPECT_TRUE(At(0, 0)->FindMatchesAround(2).empty());
    Fill({"..R", "..R"});
    // The rainbow piece stands under two red ones but has no colour to match. The last check
    // starts from a cell without a piece.
    At(2, 2)->GenItem(ItemType::Rainbow, ColorType::None, 0, false, false, false);
    EXPECT_TRUE(At(2, 2)->FindMatchesAround(2).empty());
    EXPECT_TRUE(At(5, 5)->FindMatchesAround(2).empty());
}

TEST_F(RunSearchTest, CountingWalkSetsJamOnceAndCountsEveryCell) {
    Fill({"RRRR"});
    At(1, 0)->m_IsJamBoard = true;
    At(2, 0)->m_IsJamBoard = true;
    bool isJam = false;
    std::vector<Board*> boards;
    // The count starts at 1 for the first cell and gains one for each of the three to its right,
    // while the list holds just those three.
    EXPECT_EQ(At(0, 0)->FindMatches_Dir_Recursive(ColorType::RED, SQR_DIR::RIGHT, isJam, boards, 1),
              4);
    EXPECT_TRUE(isJam);
    EXPECT_EQ(boards.size(), 3u);
}

}  // namespace
