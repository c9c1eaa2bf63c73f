#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worldmap/StageRowLayout.h"

namespace {

constexpr int kStages = 292;
constexpr int kPerRow = 4;

// What every row of the list shows: the first stage number (1-based) of each row, 0 for
// the empty row and -1 for a prepare board.
std::vector<int> FirstStages(int totalNowStage) {
    std::vector<int> rows;
    const int minimum = StageRowLayout::MinimumRealIndex(kStages, kPerRow);
    for (int real = 0; real >= minimum; --real) {
        const StageRowLayout row = StageRowLayout::For(real, totalNowStage, kStages, kPerRow);
        rows.push_back(row.empty ? 0 : row.prepare ? -1 : row.first + 1);
    }
    return rows;
}

TEST(StageRowLayoutTest, TheListNeedsOneRowMoreThanTheStagesFill) {
    EXPECT_EQ(StageRowLayout::MinimumRealIndex(kStages, kPerRow), -74);
}

TEST(StageRowLayoutTest, FreshSaveLeavesTheRowAfterStageOneEmpty) {
    const std::vector<int> rows = FirstStages(0);
    ASSERT_EQ(rows.size(), 75u);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 0);
    EXPECT_EQ(rows[2], 5);
    EXPECT_EQ(rows[3], 9);
    EXPECT_EQ(rows[73], 289);
    EXPECT_EQ(rows[74], -1);
    const StageRowLayout last = StageRowLayout::For(-73, 0, kStages, kPerRow);
    EXPECT_EQ(last.count, 4);
    const StageRowLayout empty = StageRowLayout::For(-1, 0, kStages, kPerRow);
    EXPECT_EQ(empty.count, 0);
    EXPECT_FALSE(empty.prepare);
}

struct NewestCase {
    int totalNowStage;
    int emptyRow;      // -1: none
    int firstShifted;  // row whose first stage is shown one row late
};

TEST(StageRowLayoutTest, TheEmptyRowFollowsTheNewestStageWhereverItSitsInItsRow) {
    const NewestCase cases[] = {
        {4, 2, 3},  // first of a row
        {5, 2, 3},  // second
        {6, 2, 3},  // third
        {3, 1, 2},  // last of a row
        {7, 2, 3},
        {287, 72, 73},  // newest in the last row but one: the last stages move into row 73
    };
    for (const NewestCase& c : cases) {
        SCOPED_TRACE(c.totalNowStage);
        const std::vector<int> rows = FirstStages(c.totalNowStage);
        const int newestRow = c.totalNowStage / kPerRow;
        for (int r = 0; r <= newestRow; ++r)
            EXPECT_EQ(rows[static_cast<std::size_t>(r)], r * 4 + 1);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.emptyRow)], 0);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.firstShifted)], (c.firstShifted - 1) * 4 + 1);
        // No stage is skipped: the last one still shows, in row 73.
        EXPECT_EQ(rows[73], 289);
        EXPECT_EQ(rows[74], -1);
    }
}

TEST(StageRowLayoutTest, NewestStageInTheLastRowOrAllClearedLeavesNoEmptyRow) {
    for (int total : {288, 291, 292}) {
        SCOPED_TRACE(total);
        const std::vector<int> rows = FirstStages(total);
        for (std::size_t r = 0; r < 73; ++r) EXPECT_EQ(rows[r], static_cast<int>(r) * 4 + 1);
        EXPECT_EQ(rows[73], -1);
        EXPECT_EQ(rows[74], -1);
    }
}

}  // namespace
