/*
 * Pins down which cells the hammer, the cross bomb and the colour thunder burst, and when. Each
 * test sets up the board, starts the booster's coroutine on a tapped cell, runs frames and
 * compares the host's records with the expected cells. The completion callback is watched as well:
 * the thunder calls it, the other two must not.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "AbilityFixture.h"
#include "board/items/IRainbowBurst.h"

namespace {

using BoosterAbilityTest = AbilityFixture;

// The cross through (x, y) on the 9x9 floor. The centre is inserted twice but kept once, which
// leaves 9 + 9 - 1 = 17 cells.
std::set<Cell> RowAndColumn(int x, int y) {
    std::set<Cell> cells;
    for (int i = 0; i < 9; ++i) {
        cells.insert({i, y});
        cells.insert({x, i});
    }
    return cells;
}

TEST_F(BoosterAbilityTest, HammerAndCrossBombBurstTheirCellsAndNeverComplete) {
    struct Case {
        const char* name;
        bool cross;
        Cell at;
        std::set<Cell> cells;
    };
    const std::vector<Case> cases = {
        {"Hammer", false, {4, 4}, {{4, 4}}},
        {"CrossBomb", true, {4, 4}, RowAndColumn(4, 4)},
        {"CrossBombInACorner", true, {0, 8}, RowAndColumn(0, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bursts.clear();
        FillNormal();
        bool completed = false;
        Board* cell = At(c.at.first, c.at.second);
        const int start = Now();
        // The bursts are read right after this call with no step between, so the coroutine has to
        // run its first part at once.
        abilities->StartCoroutine(c.cross ? abilities->CrossBomb(cell, [&] { completed = true; })
                                          : abilities->Hammer(cell, [&] { completed = true; }));
        ASSERT_FALSE(host.bursts.empty());
        // The tapped cell bursts at once, as a piece burst rather than an area burst.
        EXPECT_EQ(host.bursts.front().cell, c.at);
        EXPECT_EQ(host.bursts.front().frame, start);
        EXPECT_FALSE(host.bursts.front().rangebrust);
        RunFor(1.5f);
        const std::vector<Cell> burst = host.BurstCells();
        // The size catches a cell that burst twice, which the set comparison alone would hide.
        EXPECT_EQ(burst.size(), c.cells.size());
        EXPECT_EQ(std::set<Cell>(burst.begin(), burst.end()), c.cells);
        EXPECT_FALSE(completed);
    }
}

TEST_F(BoosterAbilityTest, ColorThunderStrikesEveryPieceOfTheTappedColour) {
    FillNormal();
    // Listed row by row, because the recorded bursts are later compared as an ordered vector.
    const std::vector<Cell> reds = {{0, 0}, {7, 1}, {4, 4}, {2, 6}, {8, 8}};
    for (const Cell& c : reds) Put(c.first, c.second, ItemType::Normal, ColorType::RED);
    int completedAt = -1;
    const int start = Now();
    abilities->StartCoroutine(abilities->ColorThunder(At(4, 4), [&] { completedAt = Now(); }));
    // 0.85 s is 51 frames, three short of the strike at 54; the 0.1 s further down adds 6 and
    // passes it.
    RunFor(0.85f);
    EXPECT_TRUE(host.bursts.empty()) << "the thunder charges for 0.9 s";
    RunFor(0.1f);
    ASSERT_EQ(host.BurstCells(), reds) << "every red piece, in board order";
    for (const BurstCall& call : host.bursts) EXPECT_EQ(call.frame - start, 54);
    // The host removes nothing, so the struck pieces are still on their cells and can be asked.
    for (const Cell& c : reds) {
        const auto* struck =
            dynamic_cast<const IRainbowBurst*>(At(c.first, c.second)->m_Item.get());
        ASSERT_NE(struck, nullptr);
        EXPECT_TRUE(struck->isRainbowBurst());
    }
    RunFor(2.0f);
    // One burst more than there are reds: the tapped cell goes a second time, 108 frames (1.8 s)
    // after the strike and in the frame of completion.
    ASSERT_EQ(host.bursts.size(), reds.size() + 1);
    EXPECT_EQ(host.bursts.back().cell, Cell(4, 4));
    EXPECT_EQ(host.bursts.back().frame - start, 54 + 108);
    EXPECT_EQ(completedAt - start, 54 + 108);
}

TEST_F(BoosterAbilityTest, ColorThunderOnAColourlessCellOnlyCompletes) {
    Put(3, 3, ItemType::Rainbow, ColorType::None);
    int completed = 0;
    abilities->StartCoroutine(abilities->ColorThunder(At(3, 3), [&] { ++completed; }));
    // (5, 5) is an empty cell, while (3, 3) holds a piece without a colour; both must complete
    // without a burst.
    abilities->StartCoroutine(abilities->ColorThunder(At(5, 5), [&] { ++completed; }));
    RunFor(3.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(host.bursts.empty());
}

}  // namespace
