/*
 * Puts small letter boards through the match check and verifies which cells burst, which special
 * piece is made and on which cell. A table of shapes drives one parameterised test; the others
 * cover pieces that cannot turn special, jam, line pieces, merging and jelly monsters. The check
 * works from cells whose m_MatchingCheck is raised, so a test flags a cell before calling it and
 * then reads the burst list and the state of the cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "MatchFixture.h"
#include "board/items/JellyMon.h"
#include "board/panels/Panel.h"
#include "match/steps/MatchingStep.h"

namespace {

using Cell = std::pair<int, int>;

struct ShapeCase {
    const char* name;
    // One string per row from the top and one letter per column, naming the piece's colour.
    std::vector<std::string> rows;
    // Cells raised for checking. Where a special piece is made, the table expects it on the
    // flagged cell.
    std::vector<Cell> flagged;
    // Empty both when a shape bursts without leaving a piece and when nothing bursts.
    std::optional<std::pair<Cell, ItemType>> made;
    std::vector<Cell> burst;  // sorted by (y, x)
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Drops the order of the bursts, which the shape table does not care about, and keeps only the
// cells.
std::vector<Cell> SortedCells(const std::vector<MatchBurstOrder>& orders) {
    std::vector<Cell> cells;
    for (const MatchBurstOrder& o : orders) cells.emplace_back(o.board->X, o.board->Y);
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) {
        // Compares row first and then column, so (2, 0) comes before (0, 1), as in the expected
        // lists.
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    return cells;
}

TEST_P(ShapeTest, MakesTheShapesSpecialPieceOnTheChosenCell) {
    const ShapeCase& c = GetParam();
    MatchFixture f;
    f.Fill(c.rows);
    for (auto [x, y] : c.flagged) f.At(x, y)->m_MatchingCheck = true;
    auto* step = static_cast<MatchingStep*>(f.mgr.GetStep(StepType::Matching));
    step->CheckMatchCondition(f.mgr.m_ListBoard);

    EXPECT_EQ(SortedCells(f.mgr.m_LastBursts), c.burst);
    // Goes over the whole board, so a piece made on a wrong cell or a flag left raised fails as
    // well.
    for (Board* bd : f.mgr.m_ListBoard) {
        EXPECT_FALSE(bd->m_MatchingCheck);
        EXPECT_FALSE(bd->m_isMatchBrust);
        const bool isMade = c.made && c.made->first == Cell{bd->X, bd->Y};
        EXPECT_EQ(bd->m_NextItemType, isMade ? c.made->second : ItemType::None)
            << bd->X << "," << bd->Y;
    }
    // A static flag shared by all cases, so a shape that bursts nothing must also leave it false.
    EXPECT_EQ(MatchingStep::MatchBrust, !c.burst.empty());
}

// The line made lies across its run: a row of four gives Line_Y, a column gives Line_X. When
// shapes overlap, one wins. Five in a row with two below is a rainbow and bursts all seven cells,
// while a square beats a run of three and leaves (2, 0) alone. The result depends on the flagged
// cell too: from the end of an L's arm only the three in its row are seen.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"RowOfFourMakesVerticalLine",
                  {"RRRR"},
                  {{0, 0}},
                  {{{0, 0}, ItemType::Line_Y}},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        ShapeCase{"ColumnOfFourMakesHorizontalLine",
                  {"R", "R", "R", "R"},
                  {{0, 3}},
                  {{{0, 3}, ItemType::Line_X}},
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        ShapeCase{"LCornerMakesBomb",
                  {"RRR", "R..", "R.."},
                  {{0, 0}},
                  {{{0, 0}, ItemType::Bomb}},
                  {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        ShapeCase{"TMakesCross",
                  {"RRR", ".R.", ".R."},
                  {{1, 0}},
                  {{{1, 0}, ItemType::Line_C}},
                  {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        ShapeCase{"PlusMakesCross",
                  {".R.", "RRR", ".R."},
                  {{1, 1}},
                  {{{1, 1}, ItemType::Line_C}},
                  {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
        ShapeCase{"FiveInARowMakesRainbow",
                  {"RRRRR"},
                  {{2, 0}},
                  {{{2, 0}, ItemType::Rainbow}},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        ShapeCase{"FiveWithTwoBelowIsStillRainbow",
                  {"RRRRR", "..R..", "..R.."},
                  {{2, 0}},
                  {{{2, 0}, ItemType::Rainbow}},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}}},
        ShapeCase{"SquareMakesButterfly",
                  {"RR", "RR"},
                  {{1, 1}},
                  {{{1, 1}, ItemType::Butterfly}},
                  {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        ShapeCase{"SquareBeatsRunOfThree",
                  {"RRR", "RR."},
                  {{0, 0}},
                  {{{0, 0}, ItemType::Butterfly}},
                  {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        ShapeCase{"ArmEndSeesOnlyARunOfThree",
                  {"RRR", "R..", "R.."},
                  {{2, 0}},
                  std::nullopt,
                  {{0, 0}, {1, 0}, {2, 0}}},
        ShapeCase{
            "RunOfThreeMakesNothing", {"YRRRY"}, {{3, 0}}, std::nullopt, {{1, 0}, {2, 0}, {3, 0}}},
        ShapeCase{"UnflaggedRunIsLeftAlone", {"RRR"}, {}, std::nullopt, {}},
        ShapeCase{
            "OtherColoursBreakTheShape", {"RRYR", "R...", "Y..."}, {{0, 0}}, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class MatchDetectionTest : public ::testing::Test, public MatchFixture {
protected:
    void Check() {
        static_cast<MatchingStep*>(mgr.GetStep(StepType::Matching))
            ->CheckMatchCondition(mgr.m_ListBoard);
    }
};

TEST_F(MatchDetectionTest, PieceThatMayNotBecomeSpecialPassesToTheFirstBurstableCell) {
    Fill({"R.RR"});
    // Fills the gap and so completes a run of four, but this kind of piece may not turn special.
    // The line piece goes to (0, 0), the first cell of the run that can burst.
    Put(1, 0, ItemType::Mystery, ColorType::RED);
    At(1, 0)->m_MatchingCheck = true;
    Check();
    EXPECT_EQ(At(0, 0)->m_NextItemType, ItemType::Line_Y);
    EXPECT_EQ(At(1, 0)->m_NextItemType, ItemType::None);
}

TEST_F(MatchDetectionTest, RunTouchingJamCoversItsOtherCellsAndCountsTheNewJam) {
    struct JamCounter : MoveCountingSink {
        using MoveCountingSink::MoveCountingSink;
        using MoveCountingSink::MissionApply;
        // The using line above keeps the base class's other overloads visible, which this override
        // would otherwise hide. The comparison adds 1 for a jam panel and 0 for any other.
        void MissionApply(const Panel& panel) override {
            jam += panel.m_PanelType == PanelType::Jam;
        }
        int jam = 0;
    } counter{mgr};
    // Has to be registered before Check(), which is when the new jam is reported.
    test_support::RegisterForTest<IMissionSink>(counter);
    Fill({"RRR"});
    At(1, 0)->GenPanel(PanelType::Jam, 1, 0, "");
    At(0, 0)->m_MatchingCheck = true;
    Check();
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(At(x, 0)->m_IsJamBoard) << x;
        // The middle cell had jam already and must not get a second panel.
        EXPECT_EQ(At(x, 0)->m_ListPanel.size(), 1u) << x;
    }
    // Three cells end up with jam, but only the two new ones count towards the mission.
    EXPECT_EQ(counter.jam, 2);
}

TEST_F(MatchDetectionTest, LinePieceBurstsAfterTheRestOfItsRun) {
    Fill({"RR"});
    Put(2, 0, ItemType::Line_X, ColorType::RED);
    At(0, 0)->m_MatchingCheck = true;
    Check();
    // The line piece completes the run of three and comes last in the list, 0.1 s behind the first
    // burst.
    ASSERT_EQ(mgr.m_LastBursts.size(), 3u);
    EXPECT_FLOAT_EQ(mgr.m_LastBursts[0].delay, 0.0f);
    EXPECT_FLOAT_EQ(mgr.m_LastBursts[2].delay, 0.1f);
}

TEST_F(MatchDetectionTest, MergedPiecesBurstSilentlySpecialPiecesKeepTheirOwn) {
    Fill({"RRR"});
    Put(3, 0, ItemType::Line_X, ColorType::RED);
    At(0, 0)->m_MatchingCheck = true;
    Check();
    // A run of four merges into a new piece, so its three plain pieces give up their own effect
    // and score. The line piece at (3, 0) is special already and keeps its effect.
    for (int x = 0; x < 3; ++x) {
        EXPECT_FALSE(ItemAt(x, 0)->m_BrustEffect) << x;
        EXPECT_FALSE(ItemAt(x, 0)->m_BrustScore) << x;
        EXPECT_FLOAT_EQ(ItemAt(x, 0)->ItemDestoryTime, 0.5f) << x;
    }
    EXPECT_TRUE(ItemAt(3, 0)->m_BrustEffect);
}

TEST_F(MatchDetectionTest, HungryJellyMonsterEatsTheShape) {
    Fill({"RR"});
    // The monster takes part as the third red piece of the run. The other two are its food, which
    // makes an eaten count of 2 with a single eating animation.
    auto* monster = static_cast<JellyMon*>(Put(2, 0, ItemType::JellyMon, ColorType::RED));
    At(0, 0)->m_MatchingCheck = true;
    Check();
    auto* step = static_cast<MatchingStep*>(mgr.GetStep(StepType::Matching));
    EXPECT_TRUE(step->m_IsJellyMon);
    EXPECT_EQ(step->m_JellyMon, monster);
    EXPECT_EQ(monster->m_EatCnt, 2);
    EXPECT_EQ(monster->m_EatAnimations, 1);
    // Eaten pieces leave out their own burst sound.
    EXPECT_FALSE(ItemAt(0, 0)->m_BrustSound);
}

TEST_F(MatchDetectionTest, FullJellyMonsterEatsNothing) {
    Fill({"RR"});
    auto* monster = static_cast<JellyMon*>(Put(2, 0, ItemType::JellyMon, ColorType::RED));
    // Set by hand to skip the feeding. The monster's colour still completes the run, but nothing
    // is eaten and the pieces keep their burst sound.
    monster->m_IsFull = true;
    At(0, 0)->m_MatchingCheck = true;
    Check();
    EXPECT_EQ(monster->m_EatCnt, 0);
    EXPECT_TRUE(ItemAt(0, 0)->m_BrustSound);
}

}  // namespace
