/*
 * Checks the four answers Switching can give when two pieces are exchanged. An exchange that makes
 * a run is Accepted and one that makes none is Rejected and undone, while two pieces that combine
 * are Combined without needing a run. A request that is not a valid pair is Refused before
 * anything changes. Only Accepted and Combined cost a move and send the board to Matching; the
 * other two leave it in Wait.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace {

using Cell = std::pair<int, int>;

class SwitchingTest : public ::testing::Test, public MatchFixture {
protected:
    int Moves() const { return mgr.m_CSD->limit_Move; }
};

TEST_F(SwitchingTest, ExchangeThatMatchesForEitherCellIsKept) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell a, b;
    };
    // RRYR with cells 3 and 2 exchanged becomes RRRY, so the pressed red completes the run. YYRY
    // with cells 2 and 3 exchanged becomes YYYR: the pressed red matches nothing and only its
    // partner does, which is enough.
    const Case cases[] = {
        {"PressedPieceMakesTheRun", {"RRYR"}, {3, 0}, {2, 0}},
        {"OnlyPartnerMakesTheRun", {"YYRY"}, {2, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a board of its own, so the moves spent and the step reached by one do not
        // carry into the next.
        MatchFixture f;
        f.Fill(c.rows);
        Item* A = f.ItemAt(c.a.first, c.a.second);
        Item* B = f.ItemAt(c.b.first, c.b.second);
        const int moves = f.mgr.m_CSD->limit_Move;
        EXPECT_EQ(f.mgr.Switching(A, B), SwitchResult::Accepted);
        EXPECT_EQ(f.ItemAt(c.b.first, c.b.second), A);
        EXPECT_EQ(f.ItemAt(c.a.first, c.a.second), B);
        // Cell and piece point at each other, so an exchange has to update both directions; the
        // lines above check the cells, these the pieces.
        EXPECT_EQ(A->m_Board, f.At(c.b.first, c.b.second));
        EXPECT_EQ(B->m_Board, f.At(c.a.first, c.a.second));
        // Matching starts from marked cells. Both are marked because the run may lie at either end
        // of the exchange.
        EXPECT_TRUE(f.At(c.a.first, c.a.second)->m_MatchingCheck);
        EXPECT_TRUE(f.At(c.b.first, c.b.second)->m_MatchingCheck);
        EXPECT_EQ(f.mgr.m_CSD->limit_Move, moves - 1);
        EXPECT_EQ(f.mgr.m_StepType, StepType::Matching);
        EXPECT_TRUE(BaseStep::isItemStep);
    }
}

TEST_F(SwitchingTest, ExchangeWithoutMatchIsPlayedBackAndCostsNothing) {
    // Four different colours in a row, so no exchange of neighbours can make a run.
    Fill({"RYGB"});
    Item* A = ItemAt(1, 0);
    Item* B = ItemAt(2, 0);
    const int moves = Moves();
    EXPECT_EQ(mgr.Switching(A, B), SwitchResult::Rejected);
    EXPECT_EQ(ItemAt(1, 0), A);
    EXPECT_EQ(ItemAt(2, 0), B);
    EXPECT_EQ(A->m_Board, At(1, 0));
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(mgr.m_StepType, StepType::Wait);
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(SwitchingTest, CombinationRunsOnTheAcceptingPiecesCellPressedFirst) {
    struct Case {
        const char* name;
        ItemType a, b;
        bool onA;
    };
    // onA says whose cell runs the combination. The pressed piece is asked first, and the partner
    // only if the pressed one does not accept: a bomb pressed onto a line runs itself, a plain
    // piece pressed onto a rainbow leaves it to the rainbow.
    const Case cases[] = {
        {"BothAcceptPressedRuns", ItemType::Line_X, ItemType::Line_Y, true},
        {"OnlyPressedAccepts", ItemType::Bomb, ItemType::Line_X, true},
        {"OnlyPartnerAccepts", ItemType::Normal, ItemType::Rainbow, false},
        {"GhostTakesRainbow", ItemType::Rainbow, ItemType::Ghost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture f;
        // Two more reds would make a run for an exchange too; the combination wins.
        f.Fill({"..RR"});
        Item* A = f.Put(0, 0, c.a, ColorType::RED);
        Item* B = f.Put(1, 0, c.b, ColorType::RED);
        const int moves = f.mgr.m_CSD->limit_Move;
        EXPECT_EQ(f.mgr.Switching(A, B), SwitchResult::Combined);
        // Without a host the combination completes at once: the running piece's cell is
        // emptied, the partner stays untouched.
        Board* runnerCell = f.At(c.onA ? 0 : 1, 0);
        Item* other = c.onA ? B : A;
        EXPECT_EQ(runnerCell->m_Item, nullptr);
        EXPECT_FALSE(runnerCell->m_ItemBrusting);
        EXPECT_EQ(f.ItemAt(c.onA ? 1 : 0, 0), other);
        EXPECT_EQ(other->m_Conbinetype, ItemType::None);
        // The two directions differ: when the pressed piece runs, its partner gets m_BrustEffect,
        // but when the partner runs, the pressed piece keeps its flags down.
        if (c.onA) {
            EXPECT_TRUE(B->m_BrustEffect);
        } else {
            EXPECT_FALSE(A->m_BrustEffect);
            EXPECT_FALSE(A->m_BrustArround);
        }
        EXPECT_EQ(f.mgr.m_CSD->limit_Move, moves - 1);
        EXPECT_EQ(f.mgr.m_StepType, StepType::Matching);
    }
}

TEST_F(SwitchingTest, BadRequestsAreRefusedWithoutCost) {
    Fill({"RYRR", "G..."});
    At(3, 1)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    Put(3, 1, ItemType::Normal, ColorType::RED);
    // The cell creates this piece but never holds it, so the test has to own and free it. It
    // stands for a piece that is not on the board.
    Item* loose = At(1, 1)->CreateItem(ItemType::Normal, ColorType::RED).release();
    std::unique_ptr<Item> owner(loose);
    struct Case {
        const char* name;
        Item* a;
        Item* b;
    };
    // Several pairs are refused for their place alone: (0, 0) and (2, 0) are two apart, (1, 0) and
    // (0, 1) touch only at a corner. The last pair are neighbours, but (3, 1) is caged.
    const Case cases[] = {
        {"Missing", ItemAt(0, 0), nullptr},
        {"Same", ItemAt(0, 0), ItemAt(0, 0)},
        {"NotNeighbours", ItemAt(0, 0), ItemAt(2, 0)},
        {"Diagonal", ItemAt(1, 0), ItemAt(0, 1)},
        {"NotOnItsCell", loose, ItemAt(1, 0)},
        {"LockedCell", ItemAt(3, 0), ItemAt(3, 1)},
    };
    const int moves = Moves();
    for (const Case& c : cases) {
        EXPECT_EQ(mgr.Switching(c.a, c.b), SwitchResult::Refused) << c.name;
    }
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(ItemAt(1, 0)->m_Color, ColorType::YELLOW);
    EXPECT_EQ(mgr.m_StepType, StepType::Wait);
}

TEST_F(SwitchingTest, AcceptedMoveAdvancesPacingAndRunsMoveCallbacks) {
    Fill({"RRYR"});
    int calls = 0;
    MatchManager::SwitchingApply.push_back([&] { ++calls; });
    // An accepted move restarts the donut's spawn count from 3 to 0, lowers its create flag and
    // raises its interval from 0 to 1. The key's interval goes from 4 to 5.
    mgr.m_ItemMgr.Donut_Create = true;
    mgr.m_ItemMgr.Donut_SpawnCnt = 3;
    mgr.m_ItemMgr.Key_Interval = 4;
    EXPECT_EQ(mgr.Switching(ItemAt(3, 0), ItemAt(2, 0)), SwitchResult::Accepted);
    // The list is static and its callback refers to a local counter, so it must be emptied before
    // the test ends.
    MatchManager::SwitchingApply.clear();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mgr.m_ItemMgr.Donut_Create);
    EXPECT_EQ(mgr.m_ItemMgr.Donut_SpawnCnt, 0);
    EXPECT_EQ(mgr.m_ItemMgr.Donut_Interval, 1);
    EXPECT_EQ(mgr.m_ItemMgr.Key_Interval, 5);
}

}  // namespace
