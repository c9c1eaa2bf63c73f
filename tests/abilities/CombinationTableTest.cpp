#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AbilityFixture.h"

namespace {

// One row of the combination table: the pressed piece on A, its partner on B, which cells
// the combination clears, when some of them burst (frames after the combine call on the
// fixed 1/60 s step; a wait of t seconds takes ceil(60 t) frames), when the combining piece
// completes and how long the Matching step is held.
struct ComboRow {
    const char* name;
    ItemType pressed;
    ItemType partner;
    Cell a;
    Cell b;
    std::function<bool(int x, int y)> clears;
    std::vector<std::pair<Cell, int>> burstAt;
    int completeAt;
    int holdUntil;  // 0: no hold
};

bool Row(int y, Cell b) {
    return y == b.second;
}
bool Column(int x, Cell b) {
    return x == b.first;
}
bool Diagonal(int x, int y, Cell b) {
    return std::abs(x - b.first) == std::abs(y - b.second);
}

const Cell kA{3, 2};
const Cell kB{3, 3};
const Cell kBombA{4, 4};
const Cell kBombB{5, 4};

// Bomb + line and bomb + cross fire their shots 0.4 s + 1.04 s after the call; the first step
// of a big shot is 0.03 s straight and 0.042 s diagonal, every later one 0.06 s.
constexpr int kBigShotStart = 24 + 63;

const std::vector<ComboRow>& Rows() {
    static const std::vector<ComboRow> rows = {
        {"LineXWithLineY",
         ItemType::Line_X,
         ItemType::Line_Y,
         kA,
         kB,
         [](int x, int y) { return Row(y, kB) || Column(x, kB); },
         {{{2, 3}, 0}, {{0, 3}, 8}, {{8, 3}, 16}, {{3, 8}, 16}, {{3, 0}, 8}},
         1,
         0},
        {"CrossWithLine",
         ItemType::Line_C,
         ItemType::Line_X,
         kA,
         kB,
         [](int x, int y) { return Row(y, kB) || Column(x, kB) || Diagonal(x, y, kB); },
         {{{2, 2}, 0}, {{0, 0}, 8}, {{8, 8}, 16}, {{0, 6}, 8}, {{8, 3}, 16}},
         1,
         0},
        {"CrossWithCross",
         ItemType::Line_C,
         ItemType::Line_C,
         kA,
         kB,
         [](int x, int y) { return Row(y, kB) || Column(x, kB) || Diagonal(x, y, kB); },
         {{{4, 4}, 0}, {{6, 0}, 8}, {{3, 8}, 16}},
         1,
         0},
        {"BombWithLine",
         ItemType::Bomb,
         ItemType::Line_Y,
         kBombA,
         kBombB,
         [](int x, int y) { return std::abs(x - 5) <= 1 || std::abs(y - 4) <= 1; },
         {{{5, 3}, kBigShotStart},
          {{5, 2}, kBigShotStart + 2},
          {{5, 0}, kBigShotStart + 2 + 8},
          {{0, 4}, kBigShotStart + 2 + 12},
          {{8, 5}, kBigShotStart + 2 + 8}},
         kBigShotStart,
         kBigShotStart + 30},
        {"BombWithCross",
         ItemType::Bomb,
         ItemType::Line_C,
         kBombA,
         kBombB,
         [](int x, int y) {
             return std::abs((x - y) - (5 - 4)) <= 1 || std::abs((x + y) - (5 + 4)) <= 1;
         },
         {{{4, 3}, kBigShotStart}, {{3, 2}, kBigShotStart + 3}, {{1, 0}, kBigShotStart + 3 + 8}},
         kBigShotStart,
         kBigShotStart + 30},
        {"BombWithBombInACorner",
         ItemType::Bomb,
         ItemType::Bomb,
         {0, 0},
         {1, 0},
         [](int x, int y) { return x <= 3 && y <= 2; },
         {{{0, 0}, 54}, {{2, 1}, 54}, {{3, 2}, 60}, {{3, 0}, 60}},
         54,
         0},
        {"RainbowWithRainbow",
         ItemType::Rainbow,
         ItemType::Rainbow,
         {4, 4},
         {4, 5},
         [](int, int) { return true; },
         {{{4, 4}, 54}, {{4, 7}, 60}, {{0, 0}, 78}, {{8, 8}, 72}},
         54,
         54 + 6 * 8},
        {"RainbowWithRainbowInACorner",
         ItemType::Rainbow,
         ItemType::Rainbow,
         {1, 0},
         {0, 0},
         [](int, int) { return true; },
         {{{1, 1}, 54}, {{8, 8}, 54 + 6 * 7}},
         54,
         54 + 6 * 8},
    };
    return rows;
}

class CombinationTableTest : public AbilityFixture {
protected:
    // An empty floor again, with nothing recorded.
    void Fresh() {
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        host = FakeHost{};
        Item::ResetSwapState();
    }
    // Frame of the first area burst of each cell, counted from `start`; a deferred burst
    // counts from when its delay has run.
    std::map<Cell, int> FirstBursts(int start) const {
        std::map<Cell, int> first;
        for (const BurstCall& call : host.bursts) {
            const int at =
                call.frame - start + static_cast<int>(std::ceil(call.delay * 60.0f - 1e-3f));
            auto [it, added] = first.emplace(call.cell, at);
            if (!added && at < it->second) it->second = at;
        }
        return first;
    }
};

TEST_F(CombinationTableTest, EveryPairClearsItsCellsAtItsTimes) {
    for (const ComboRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        Fresh();
        Item::Swap_A = Put(row.a.first, row.a.second, row.pressed, ColorType::RED);
        Item::Swap_B = Put(row.b.first, row.b.second, row.partner, ColorType::YELLOW);
        int completedAt = -1;
        int releasedAt = 0;
        const int start = Now();
        abilities->RunCombine(*At(row.a.first, row.a.second), *Item::Swap_A, row.partner,
                              [&] { completedAt = Now() - start; });
        for (int f = 0; f < 150; ++f) {
            const bool held = mgr->SpecialEffect;
            Steps(1);
            if (held && !mgr->SpecialEffect) releasedAt = Now() - start;
        }
        EXPECT_EQ(completedAt, row.completeAt);
        EXPECT_EQ(releasedAt, row.holdUntil);

        // The partners end without their own abilities, the combining cell first.
        ASSERT_EQ(host.partners.size(),
                  row.pressed == ItemType::Bomb && row.partner == ItemType::Bomb ? 1u : 2u);
        EXPECT_EQ(host.partners.back().cell, row.b);

        std::set<Cell> expected;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (row.clears(x, y) && Cell(x, y) != row.b) expected.insert({x, y});
            }
        }
        const std::map<Cell, int> first = FirstBursts(start);
        std::set<Cell> burst;
        for (const auto& [cell, at] : first) burst.insert(cell);
        EXPECT_EQ(burst, expected);
        for (const auto& [cell, at] : row.burstAt) {
            SCOPED_TRACE(std::to_string(cell.first) + "," + std::to_string(cell.second));
            ASSERT_EQ(first.count(cell), 1u);
            EXPECT_EQ(first.at(cell), at);
        }
    }
}

TEST_F(CombinationTableTest, BonusPiecesBurstTheirSmallShapes) {
    // The bonus cross takes its cell now and each diagonal neighbour 0.09 s later; the bonus
    // bomb takes its orthogonal neighbours after 0.3 s and ends 0.3 s after its start.
    struct Case {
        const char* name;
        ItemType type;
        Cell at;
        std::map<Cell, int> bursts;
        int completeAt;
    };
    const Case cases[] = {
        {"CrossInACorner", ItemType::BonusCross, {0, 0}, {{{0, 0}, 0}, {{1, 1}, 6}}, 0},
        {"CrossInTheMiddle",
         ItemType::BonusCross,
         {4, 4},
         {{{4, 4}, 0}, {{3, 3}, 6}, {{5, 3}, 6}, {{3, 5}, 6}, {{5, 5}, 6}},
         0},
        {"BombOnAnEdge",
         ItemType::BonusBomb,
         {4, 0},
         {{{4, 1}, 18}, {{3, 0}, 18}, {{5, 0}, 18}},
         18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Item* piece = Put(c.at.first, c.at.second, c.type, ColorType::None);
        int completedAt = -1;
        const int start = Now();
        abilities->RunAbility(*At(c.at.first, c.at.second), *piece,
                              [&] { completedAt = Now() - start; });
        RunFor(1.0f);
        EXPECT_EQ(completedAt, c.completeAt);
        EXPECT_EQ(FirstBursts(start), c.bursts);
        EXPECT_TRUE(host.jam.empty());
    }
}

}  // namespace
