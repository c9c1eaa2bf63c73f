/*
 * Checks the board AI's candidate search: a board is laid out, FindMachDatas() runs once on it,
 * and the candidates, cell weights or food targets it leaves are compared with expected values.
 * Pieces, goals and limits therefore have to be in place before that call. Table tests build a new
 * MatchFixture and AutoPlayManager per case, so no piece of one case reaches the next, while the
 * TEST_F ones use the fixture's own board and ai. The two kinds have different suite names because
 * googletest refuses to mix TEST and TEST_F in one suite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoPlayFixture.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "engine/base/Random.h"

namespace {

using AutoPlayCandidatesTest = AutoPlayFixture;

// A string's index in rows is y and a character's index is x. In "five across" the red at (2, 0)
// trades places with the yellow at (2, 1), which turns row 1 from RRYRR into RRRRR.
struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y, fromX, fromY;
    ItemType expected;
};

// The red piece at (from) moves onto (x, y): the run shape around its landing cell names the
// special piece the move would make.
TEST(AutoPlayCandidatesTable, RunShapesGiveTheirSpecialPiece) {
    // A straight four gives a line piece when the mover fills a gap inside it, as in RRYR. In
    // "three ahead" the mover joins the end of three reds that were already a run before the swap,
    // and the result stays Normal although four reds line up.
    const ShapeCase cases[] = {
        {"five across", {"..R..", "RRYRR"}, 2, 1, 2, 0, ItemType::Rainbow},
        {"L of two ahead and two aside", {"..R", "RRY", "..R", "..R"}, 2, 1, 2, 0, ItemType::Bomb},
        {"T of two ahead and one each side",
         {"..R..", ".RYR.", "..R..", "..R.."},
         2,
         1,
         2,
         0,
         ItemType::Line_C},
        {"one ahead, one aside and the diagonal",
         {"..R", ".RY", ".RR"},
         2,
         1,
         2,
         0,
         ItemType::Butterfly},
        {"up into a horizontal four", {"....", "RRYR", "..R."}, 2, 1, 2, 2, ItemType::Line_Y},
        {"left into a vertical four",
         {"..R.", "..R.", "..YR", "..R."},
         2,
         2,
         3,
         2,
         ItemType::Line_X},
        {"three ahead", {"..R", "..Y", "..R", "..R", "..R"}, 2, 1, 2, 0, ItemType::Normal},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture board;
        board.Fill(c.rows);
        AutoPlayManager search(board.mgr);
        search.FindMachDatas();
        const AutoMatchData* found = nullptr;
        // SwapA is the piece on the landing cell and SwapB the one that moves there. The check
        // needs both in this order, because the same pair the other way round describes the run
        // made at the other cell.
        for (const AutoMatchData& d : search.Candidates()) {
            if (d.SwapA == board.ItemAt(c.x, c.y) && d.SwapB == board.ItemAt(c.fromX, c.fromY))
                found = &d;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->MatchingType, c.expected);
        // The landing cell has to come last in BurstBoards, whatever the shape of the run.
        EXPECT_EQ(found->BurstBoards.back(), board.At(c.x, c.y));
    }
}

TEST_F(AutoPlayCandidatesTest, SwapMakingRunsAtBothCellsGivesOneCandidatePerMovedPiece) {
    // Swapping the top two pieces turns the left column from R Y Y into Y Y Y and the right one
    // from Y R R into R R R. One swap thus completes two runs, and each is looked up with its own
    // landing cell first.
    Fill({"RY", "YR", "YR"});
    ai.FindMachDatas();
    EXPECT_NE(Plain(1, 0, 0, 0), nullptr);
    EXPECT_NE(Plain(0, 0, 1, 0), nullptr);
}

TEST_F(AutoPlayCandidatesTest, NoRunNoCandidate) {
    // These are the first two rows of the board above. Without the third, a swap lines up two of a
    // colour at most, which must not count as a run.
    Fill({"RY", "YR"});
    ai.FindMachDatas();
    EXPECT_TRUE(ai.Candidates().empty());
}

// Expected values for two special pieces side by side. The rainbow with a plain piece is the
// exception in the table: it keeps the Normal type and a weight of 0, where the other pairs get
// Bomb and 3.
struct ComboCase {
    const char* name;
    ItemType a, b;
    CombinType combin;
    ItemType matching;
    int missionWeight;
};

// A combination is found from each of its two cells.
TEST(AutoPlayCandidatesTable, CombinationsCarryBombAndWeightThree) {
    const ComboCase cases[] = {
        {"two lines", ItemType::Line_X, ItemType::Line_Y, CombinType::Cross, ItemType::Bomb, 3},
        {"bomb and line", ItemType::Bomb, ItemType::Line_X, CombinType::BigCross, ItemType::Bomb,
         3},
        {"two bombs", ItemType::Bomb, ItemType::Bomb, CombinType::BigBomb, ItemType::Bomb, 3},
        {"rainbow and plain", ItemType::Rainbow, ItemType::Normal, CombinType::RainbowCombin,
         ItemType::Normal, 0},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture board;
        board.Put(4, 4, c.a, ColorType::RED);
        // The colours differ on purpose of the check: a combination is expected without the two
        // pieces matching in colour.
        board.Put(5, 4, c.b, ColorType::YELLOW);
        AutoPlayManager search(board.mgr);
        search.FindMachDatas();
        int found = 0;
        for (const AutoMatchData& d : search.Candidates()) {
            // Plain runs share the list with combinations and would spoil the count of two below.
            if (d.CombinType == CombinType::None) continue;
            ++found;
            EXPECT_EQ(d.CombinType, c.combin);
            EXPECT_EQ(d.MatchingType, c.matching);
            EXPECT_EQ(d.MissionWeight, c.missionWeight);
            EXPECT_FALSE(d.NextCombin);
        }
        EXPECT_EQ(found, 2);
    }
}

TEST_F(AutoPlayCandidatesTest, GoalPiecesWeighTheirRun) {
    Goals({{MissionType::OrderN, MissionKind::Red, 10}});
    // Both swaps drop a piece into the gap of a horizontal run of three, red at x 1 to 3 and
    // yellow at x 5 to 7. With equal shapes, the goal on red is what separates the weights: 2 for
    // the red run, 0 for the yellow. The burst counts stay equal, so a goal must not leak into
    // them.
    Fill({"..R...Y..", ".RYR.YGY.", "........."});
    ai.FindMachDatas();
    const AutoMatchData* red = Plain(2, 1, 2, 0);
    const AutoMatchData* yellow = Plain(6, 1, 6, 0);
    ASSERT_TRUE(red && yellow);
    EXPECT_EQ(red->MissionWeight, 2);
    EXPECT_EQ(yellow->MissionWeight, 0);
    EXPECT_EQ(red->BurstCount, yellow->BurstCount);
}

TEST_F(AutoPlayCandidatesTest, KeyPieceWeighsOncePerGoal) {
    // The amounts 3, 2 and 0 add up to 5, yet the key is expected to weigh 3: it gains one per
    // goal listed, whatever the amount, even for the wafer goal with 0. The plain red piece beside
    // it serves none of these goals and weighs 0.
    Goals({{MissionType::OrderN, MissionKind::Bread, 3},
           {MissionType::OrderN, MissionKind::Donut, 2},
           {MissionType::Wafer, MissionKind::Wafer, 0}});
    Put(3, 3, ItemType::Key, ColorType::RED);
    Put(4, 3, ItemType::Normal, ColorType::RED);
    ai.FindMachDatas();
    EXPECT_EQ(ai.Weight(3, 3).MissionWeight, 3);
    EXPECT_EQ(ai.Weight(4, 3).MissionWeight, 0);
}

struct BombCase {
    int value;
    int movesLeft;
    int priority;
};

TEST(AutoPlayCandidatesTable, UrgentTimeBombsHavePriority) {
    // A bomb at 3 is urgent with 2 moves left but not with 3, so its value has to exceed the moves
    // left. That alone is not enough: 6 with 2 moves left gets no priority, while 5 with 4 does.
    const BombCase cases[] = {{3, 2, 1}, {3, 3, 0}, {6, 2, 0}, {5, 4, 1}};
    for (const BombCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << ", moves " << c.movesLeft);
        MatchFixture board;
        auto* bomb =
            dynamic_cast<TimeBombItem*>(board.Put(2, 2, ItemType::TimeBomb, ColorType::RED));
        ASSERT_NE(bomb, nullptr);
        bomb->SetTimeBombCnt(c.value);
        board.mgr.m_CSD->limit_Move = c.movesLeft;
        AutoPlayManager search(board.mgr);
        search.FindMachDatas();
        EXPECT_EQ(search.Weight(2, 2).Priority, c.priority);
    }
}

// Food walled in below and on both sides: the two diagonal cells downstream must open, on
// the right and on the left of the flow.
TEST_F(AutoPlayCandidatesTest, WalledInFoodMakesTheDownstreamDiagonalsTargets) {
    // With the default flow from the top, (4, 5) is downstream of the food and (3, 4) and (5, 4)
    // are its sides. The upper diagonals (3, 3) and (5, 3) are blocked as well but lie upstream,
    // so they must not become targets. The comparison also fixes the order, right diagonal before
    // left.
    Put(4, 4, ItemType::Misson_Food1, ColorType::None);
    for (auto [x, y] : {std::pair{4, 5}, {3, 4}, {5, 4}, {3, 5}, {5, 5}, {3, 3}, {5, 3}})
        At(x, y)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    ai.FindMachDatas();
    std::vector<std::pair<int, int>> targets;
    for (const Board* bd : ai.m_Choice.m_TargetBoard) targets.emplace_back(bd->X, bd->Y);
    EXPECT_EQ(targets, (std::vector<std::pair<int, int>>{{5, 5}, {3, 5}}));
    EXPECT_TRUE(ai.m_Choice.isFoodExistence);
}

TEST(AutoPlayCandidatesTable, OnlyAFullJellyMonsterIsKept) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "hungry");
        MatchFixture board;
        auto* jelly = dynamic_cast<JellyMon*>(board.Put(1, 1, ItemType::JellyMon, ColorType::RED));
        ASSERT_NE(jelly, nullptr);
        jelly->m_IsFull = full;
        AutoPlayManager search(board.mgr);
        search.FindMachDatas();
        EXPECT_EQ(search.FullJellyMon(), full ? jelly : nullptr);
        EXPECT_EQ(search.Weight(1, 1).isJellyMonfull, full);
    }
}

// The run of four makes a red line piece where the moved red piece lands; one step ahead,
// that red piece, a red below the next cell and the red left behind by the swap make a
// butterfly, which adds its one burst four times.
TEST(AutoPlayLookAhead, SpecialTakesTheMovedPiecesColour) {
    // Gives the burst count of the move that lifts the red at (2, 2) into the gap at (2, 1).
    auto lineBursts = [](const std::vector<std::string>& rows) {
        MatchFixture board;
        board.Fill(rows);
        AutoPlayManager search(board.mgr);
        search.FindMachDatas();
        for (const AutoMatchData& d : search.Candidates()) {
            if (d.SwapA == board.ItemAt(2, 1) && d.SwapB == board.ItemAt(2, 2)) {
                EXPECT_EQ(d.MatchingType, ItemType::Line_Y);
                return d.BurstCount;
            }
        }
        // ASSERT macros return void and cannot be used in a lambda that returns int, so a missing
        // candidate is reported here and 0 is returned to let the test go on.
        ADD_FAILURE() << "no candidate";
        return 0;
    };
    // The boards differ in the red at (3, 2) alone, so the extra bursts come from the follow-up it
    // allows. The greater-than check is needed beside the remainder check, since a difference of 0
    // would also divide by 4.
    const int withFollowUp = lineBursts({"....", "RRYR", "..RR"});
    const int without = lineBursts({"....", "RRYR", "..R."});
    EXPECT_GT(withFollowUp, without);
    EXPECT_EQ((withFollowUp - without) % 4, 0);
}

// Looking ahead works on a copy: the live cells, their drop choices and the gameplay
// generator are as they were.
TEST_F(AutoPlayCandidatesTest, SearchLeavesTheLiveBoardAndTheGeneratorAlone) {
    Fill({"RYGBRYGBR", "YRBGYRBGY", "RGYRGBRYB", "GBRYBGYRG", "BYGRYBGRY", "YGBRGYRBG", "GRYBRGBYR",
          "RBGYBRYGB", "........."});
    // The item's address is kept beside its type and colour so that a piece replaced by an
    // identical one still shows up as a change. The pointer is just compared, not followed.
    struct Cell {
        const Item* item;
        ItemType type;
        ColorType color;
        int drop;
    };
    auto snapshot = [this] {
        std::vector<Cell> cells;
        for (const Board* bd : mgr.m_ListBoard) {
            const Item* item = bd->m_Item.get();
            cells.push_back({item, item ? item->m_ItemType : ItemType::None,
                             item ? item->m_Color : ColorType::None, bd->SeleteDropIndex});
        }
        return cells;
    };
    const auto before = snapshot();
    const auto random = engine::Random::GetState();
    ai.FindMachDatas();
    // An empty candidate list would let the comparisons below pass without any look-ahead having
    // run.
    ASSERT_FALSE(ai.Candidates().empty());
    ai.GetAutoMatchData();
    const auto after = snapshot();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].item, after[i].item) << i;
        EXPECT_EQ(before[i].type, after[i].type) << i;
        EXPECT_EQ(before[i].color, after[i].color) << i;
        EXPECT_EQ(before[i].drop, after[i].drop) << i;
    }
    // Equal states mean that neither the search nor the choice used up a gameplay random number,
    // which would change later refills.
    EXPECT_EQ(engine::Random::GetState(), random);
}

}  // namespace
