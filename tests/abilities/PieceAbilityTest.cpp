/*
 * Starts abilities through two entry points, the registered IAbilityRunner for a single piece and
 * RunCombine for a swapped pair, and compares the frame of the completion callback and the number
 * of recorded bursts with a table. Rows share one board and one fake host, so a row resets the
 * cells and clears the record before it places its pieces. The last test uses a real
 * BoardAbilityHost instead, to see which cells accept jam.
 */
#include <vector>

#include "AbilityFixture.h"
#include "abilities/BoardAbilityHost.h"
#include "board/ports/IAbilityRunner.h"

namespace {

using PieceAbilityTest = AbilityFixture;

TEST_F(PieceAbilityTest, BurstOfEachSpecialKindStartsItsAbility) {
    struct Case {
        ItemType kind;
        // Counted in frames of 1/60 s from the RunAbility call; 0 means the callback fires in the
        // frame of the call itself.
        int completeFrame;  // after the burst
        std::size_t cellsBurst;
    };
    // From the middle of the 9 by 9 board a line reaches the 8 other cells of its row or column,
    // and the bomb reaches its 8 neighbours.
    const std::vector<Case> cases = {
        {ItemType::Line_X, 0, 8},
        {ItemType::Line_Y, 0, 8},
        {ItemType::Line_C, 0, 16},
        {ItemType::Bomb, 36, 8},
        {ItemType::Butterfly, 0, 1},  // the landing on the one other
                                      // piece
        // The colour burst strikes the one red at 0.9 s; the rainbow ends at 2.7 s.
        {ItemType::Rainbow, 162, 1},
        // Its own cell four times, once per diagonal, and the four diagonal neighbours.
        {ItemType::BonusCross, 0, 8},
        {ItemType::BonusBomb, 18, 4},
    };
    // A rainbow burst by a run strikes a colour of the stage: here red alone.
    mgr->m_AppearColor = {ColorType::RED};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The reset has to come before Put, or it would wipe the pieces of this row; without it,
        // pieces left by the row before would add targets.
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        host.bursts.clear();
        Item* item = Put(4, 4, c.kind);
        At(4, 4)->m_ItemBrusting = true;
        Put(0, 0, ItemType::Normal);
        // Stays at -1 if the callback never fires, which makes the difference below negative and
        // so unequal to the expected frames.
        int completedAt = -1;
        const int start = Now();
        engine::Port<IAbilityRunner>::Get()->RunAbility(*At(4, 4), *item,
                                                        [&] { completedAt = Now(); });
        // Three seconds are 180 frames, enough for the slowest row, which completes at frame 162.
        RunFor(3.0f);
        EXPECT_EQ(completedAt - start, c.completeFrame);
        EXPECT_EQ(host.bursts.size(), c.cellsBurst);
    }
}

TEST_F(PieceAbilityTest, CombinationBurstCompletesWhenItsPairSays) {
    struct Case {
        ItemType kind;
        ItemType partner;
        int completeFrame;
        std::size_t partnerBursts;
    };
    // The two rows with 24 + 63 complete at frame 87, or 1.45 s, well inside the 2.5 s that are
    // run below.
    const std::vector<Case> cases = {
        {ItemType::Bomb, ItemType::None, 0, 0},
        {ItemType::Line_X, ItemType::Bomb, 0, 0},  // not a pair the line piece takes
        {ItemType::Butterfly, ItemType::Butterfly, 0, 2},
        {ItemType::Line_X, ItemType::Line_Y, 1, 2},
        {ItemType::Line_C, ItemType::Line_C, 1, 2},
        {ItemType::Bomb, ItemType::Butterfly, 0, 1},
        {ItemType::Bomb, ItemType::Line_X, 24 + 63, 2},
        {ItemType::Bomb, ItemType::Line_C, 24 + 63, 2},
        {ItemType::Bomb, ItemType::Bomb, 54, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.partner));
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        host.partners.clear();
        Item::Swap_A = Put(4, 4, c.kind);
        // For the None row a plain piece still fills the second cell, while RunCombine is told
        // that there is no partner.
        Item::Swap_B = Put(4, 5, c.partner == ItemType::None ? ItemType::Normal : c.partner);
        At(4, 4)->m_ItemBrusting = true;
        At(4, 5)->m_ItemBrusting = true;
        int completedAt = -1;
        const int start = Now();
        abilities->RunCombine(*At(4, 4), *Item::Swap_A, c.partner, [&] { completedAt = Now(); });
        RunFor(2.5f);
        EXPECT_EQ(completedAt - start, c.completeFrame);
        EXPECT_EQ(host.partners.size(), c.partnerBursts);
    }
}

TEST_F(PieceAbilityTest, BoardHostSpreadsJamOnlyWhereTheCellTakesIt) {
    BoardAbilityHost real;
    Board* open = At(1, 1);
    Board* fixed = At(2, 1);
    fixed->GenPanel(PanelType::Fixed_Block, 1, 0, "");

    EXPECT_FALSE(real.JamPanelCreateCountinue(*open, false));
    EXPECT_FALSE(open->m_IsJamBoard);
    EXPECT_TRUE(real.JamPanelCreateCountinue(*open, true));
    EXPECT_TRUE(open->m_IsJamBoard);
    // Refusing jam and the return value are separate results: the fixed block stays free of jam,
    // whatever IsPanelNeverMission() makes the call return.
    EXPECT_EQ(real.JamPanelCreateCountinue(*fixed, true), fixed->IsPanelNeverMission());
    EXPECT_FALSE(fixed->m_IsJamBoard);
}

}  // namespace
