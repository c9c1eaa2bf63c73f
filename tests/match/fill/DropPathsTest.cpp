/*
 * Checks from which cells a drop pass starts, where pieces enter, where a chain of cells ends and
 * in which order the starts are visited on successive frames. The board tests set directions and
 * panels first and call Build() before asking DropPaths, since the answers come from the built
 * grid. Expected cells are compared as coordinates, in full where the whole list is known and by
 * membership where other columns add starts of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../board/gravity/DropLoops.h"
#include "FillFixture.h"

namespace {

class DropPathsTest : public ::testing::Test, public FillFixture {
protected:
    // Keeps the order of the cells, so comparing two results also compares the order in which they
    // are visited.
    std::vector<std::pair<int, int>> Coords(const std::vector<Board*>& cells) const {
        std::vector<std::pair<int, int>> out;
        for (const Board* bd : cells) out.emplace_back(bd->X, bd->Y);
        return out;
    }
    static std::vector<std::pair<int, int>> RowCoords(int y) {
        std::vector<std::pair<int, int>> out;
        for (int x = 0; x < 9; ++x) out.emplace_back(x, y);
        return out;
    }
};

TEST_F(DropPathsTest, PlainBoardStartsAtTheBottomAndEntersAtTheTop) {
    Build();
    EXPECT_EQ(Coords(DropPaths::DropStarts(grid.Cells())), RowCoords(8));
    EXPECT_EQ(Coords(DropPaths::GetGravitySetting(grid.Cells())), RowCoords(0));
}

TEST_F(DropPathsTest, MarkedCellsAreTheOnlyStarts) {
    // List marks a cell as a start, while U beside it remains the direction it is fed from. Once
    // marks exist, the bottom row is no longer added by itself.
    SetDir(3, 5, {DROP_DIR::List, DROP_DIR::U});
    SetDir(7, 8, {DROP_DIR::List, DROP_DIR::U});
    Build();
    EXPECT_EQ(Coords(DropPaths::DropStarts(grid.Cells())),
              (std::vector<std::pair<int, int>>{{3, 5}, {7, 8}}));
}

TEST_F(DropPathsTest, CellWithTwoDirectionsIsAlwaysAStart) {
    SetDir(4, 4, {DROP_DIR::U, DROP_DIR::L});
    Build();
    const auto starts = Coords(DropPaths::DropStarts(grid.Cells()));
    EXPECT_NE(std::find(starts.begin(), starts.end(), std::pair{4, 4}), starts.end());
}

TEST_F(DropPathsTest, WarpContinuesTheChainAtItsPartner) {
    // The two warps share the number 3. The search from (2,0) runs down to (2,8), continues at
    // (6,0) and ends at (6,8), so (2,8) lies in the middle of a chain and must not be a start.
    AddPanel(2, 8, PanelType::Warp_In, 3);
    AddPanel(6, 0, PanelType::Warp_Out, 3);
    Build();
    const auto ends = Coords(DropPaths::FindListDropBoards(*At(2, 0)));
    EXPECT_NE(std::find(ends.begin(), ends.end(), std::pair{6, 8}), ends.end());
    const auto starts = Coords(DropPaths::DropStarts(grid.Cells()));
    EXPECT_NE(std::find(starts.begin(), starts.end(), std::pair{6, 8}), starts.end());
    EXPECT_EQ(std::find(starts.begin(), starts.end(), std::pair{2, 8}), starts.end());
}

TEST_F(DropPathsTest, LoopingDirectionsEndTheChainSearchWithOneLoggedError) {
    for (const DropLoop& c : DropLoops()) {
        SCOPED_TRACE(c.name);
        // Wipes the directions of the previous loop before the next one is laid.
        SetAllDirs(DROP_DIR::U);
        for (const auto& [cell, dir] : c.dirs) SetDir(cell.first, cell.second, {dir});
        Build();
        errors.clear();
        const std::vector<Board*> ends =
            DropPaths::FindListDropBoards(*At(c.onLoop.first, c.onLoop.second));
        // The search has to give up on a loop and still return some cell, so that callers have a
        // place to start from.
        EXPECT_FALSE(ends.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("loop"), std::string::npos) << errors[0];
    }
}

// Every second frame uses the plain order. The frames between swap one neighbouring pair, which
// moves on by one each time: with three starts 0 and 1, then 1 and 2, then 0 and 1 again. The
// order object remembers its place between calls.
TEST(DropOrderTest, FramesAlternateBetweenListAndSwappedOrder) {
    DropOrder order;
    const std::vector<std::vector<std::size_t>> expected = {
        {1, 0, 2}, {0, 1, 2}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_EQ(order.Next(3), expected[frame]) << frame;
    }
}

}  // namespace

TEST_F(DropPathsTest, LineStartsSkipHolesDownToTheEdgeOrAWarpExit) {
    Build();
    EXPECT_EQ(Coords(DropPaths::GetlineDropStartSetting(grid.Cells())), RowCoords(8));

    // Column 4 now ends in two holes, so its start moves up from row 8 to row 6. In column 6 the
    // warp exit at row 4 makes row 3 a start as well.
    AddPanel(4, 7, PanelType::Default_Empty, 0);
    AddPanel(4, 8, PanelType::Default_Empty, 0);
    AddPanel(6, 4, PanelType::Warp_Out, 2);
    AddPanel(1, 8, PanelType::Warp_In, 2);
    Build();
    const auto starts = Coords(DropPaths::GetlineDropStartSetting(grid.Cells()));
    const auto has = [&](int x, int y) {
        return std::find(starts.begin(), starts.end(), std::pair{x, y}) != starts.end();
    };
    EXPECT_TRUE(has(4, 6)) << "the holes below lead to the edge";
    EXPECT_TRUE(has(6, 3)) << "a warp exit below ends the line";
    EXPECT_FALSE(has(1, 8)) << "a warp entry is never a start";
    EXPECT_TRUE(has(0, 8));
}
