/*
 * Starts board abilities directly and checks which cells they ask the host to burst, and when,
 * from the calls recorded in host.bursts. Where timing matters, Now() is taken just before the
 * start and RunFor moves the clock on; frames divide by 60 into seconds, and 1.5 / 60 leaves one
 * frame of slip either way. Completion callbacks set a local flag, which shows whether an ability
 * is still holding the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "AbilityFixture.h"
#include "board/Board.h"
#include "board/items/BombItem.h"
#include "board/panels/CakePanel.h"

namespace {

class GimmickAbilityTest : public AbilityFixture {
protected:
    // The frames, counted from `start`, at which `cell` was burst.
    std::vector<int> BurstFrames(Cell cell, int start) const {
        // Keeps the order of the calls and their repeats; a cell that was never burst gives an
        // empty list.
        std::vector<int> frames;
        for (const BurstCall& call : host.bursts)
            if (call.cell == cell) frames.push_back(call.frame - start);
        return frames;
    }
};

// Four calls at frame 0 are for the corner itself. The fifth is for (1, 1), whose 0.09 s wait is
// read from the call's delay, not its frame. A total of 5 leaves no room for the three diagonals
// off the board.
TEST_F(GimmickAbilityTest, BonusCrossInACornerBurstsItsCellThenItsOneDiagonalNeighbour) {
    const int start = Now();
    abilities->Ability_BonusCross(At(0, 0));
    RunFor(0.3f);
    EXPECT_EQ(BurstFrames({0, 0}, start), (std::vector<int>{0, 0, 0, 0}));
    std::vector<float> diagonal;
    for (const BurstCall& call : host.bursts)
        if (call.cell == Cell{1, 1}) diagonal.push_back(call.delay);
    ASSERT_EQ(diagonal.size(), 1u);
    EXPECT_NEAR(diagonal[0], 0.09, 1e-4);
    EXPECT_EQ(host.bursts.size(), 5u);
}

TEST_F(GimmickAbilityTest, BonusBombOnAnEdgeBurstsThreeNeighboursAfterItsFuse) {
    Board* cell = At(0, 4);
    cell->GenItem(ItemType::BonusBomb, ColorType::None, 0, false, false, false);
    bool completed = false;
    const int start = Now();
    abilities->RunAbility(*cell, *cell->m_Item, [&] { completed = true; });
    // 0.25 s ends short of the 0.3 s fuse and the next 0.1 s passes it, so the two runs bracket
    // the blast.
    RunFor(0.25f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(host.bursts.empty());
    RunFor(0.1f);
    EXPECT_TRUE(completed);
    std::vector<Cell> cells = host.BurstCells();
    EXPECT_EQ(cells, (std::vector<Cell>{{0, 3}, {0, 5}, {1, 4}}));
    EXPECT_NEAR((host.bursts.front().frame - start) / 60.0, 0.3, 1.5 / 60.0);
}

TEST_F(GimmickAbilityTest, CakeInTheCornerBlastsSevenRingsSparingCakeCellsAndHoldsMatching) {
    for (auto [x, y, type] : {std::tuple{7, 7, PanelType::Cake_A},
                              {8, 7, PanelType::Cake_B},
                              {7, 8, PanelType::Cake_C},
                              {8, 8, PanelType::Cake_D}})
        At(x, y)->GenPanel(type, 3, 0, "");
    bool completed = false;
    const int start = Now();
    abilities->Ability_CakePanel(*At(7, 7), [&] { completed = true; });
    EXPECT_TRUE(mgr->SpecialEffect);
    RunFor(0.29f);
    EXPECT_FALSE(completed);
    RunFor(1.2f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(mgr->SpecialEffect);
    EXPECT_FALSE(CakePanel::IsCakeAbility);
    // Every cell but the cake's own once, the top-left corner last.
    EXPECT_EQ(host.bursts.size(), 77u);
    // A 9 x 9 board has 81 cells, and 81 - 4 cake cells = 77 bursts.
    for (Cell cake : {Cell{7, 7}, Cell{8, 7}, Cell{7, 8}, Cell{8, 8}})
        EXPECT_TRUE(BurstFrames(cake, start).empty());
    // (6, 6) touches the cake and (0, 0) lies six rings further out, which fits a spacing of 0.15
    // s: 0.3 + 6 * 0.15 = 1.2.
    EXPECT_NEAR(BurstFrames({6, 6}, start).at(0) / 60.0, 0.3, 1.5 / 60.0);
    EXPECT_NEAR(BurstFrames({0, 0}, start).at(0) / 60.0, 1.2, 1.5 / 60.0);
}

TEST_F(GimmickAbilityTest, GhostTurnsThreePlainPiecesIntoBombsATenthApartAndSkipsBurstingOnes) {
    Put(4, 4, ItemType::Ghost, ColorType::None);
    for (Cell cell : {Cell{0, 0}, Cell{2, 0}, Cell{4, 0}, Cell{6, 0}})
        Put(cell.first, cell.second, ItemType::Normal);
    At(6, 0)->m_ItemBrusting = true;
    mgr->m_IsFocus = true;
    mgr->List_FocusItem = {At(0, 0)->m_Item.get(), At(4, 4)->m_Item.get()};
    bool completed = false;
    const int start = Now();
    abilities->Ability_Ghost(
        *At(4, 4), [&] { completed = true; }, false);
    EXPECT_TRUE(mgr->SpecialEffect);
    // The ghost was under focus: the focus ends so that its pulse leaves it alone.
    EXPECT_FALSE(mgr->m_IsFocus);
    EXPECT_TRUE(mgr->List_FocusItem.empty());
    RunFor(0.7f);
    std::vector<int> made;
    for (Cell cell : {Cell{0, 0}, Cell{2, 0}, Cell{4, 0}}) {
        EXPECT_NE(dynamic_cast<BombItem*>(At(cell.first, cell.second)->m_Item.get()), nullptr);
        ASSERT_EQ(BurstFrames(cell, start).size(), 1u);
        made.push_back(BurstFrames(cell, start)[0]);
    }
    EXPECT_EQ(At(6, 0)->m_Item->m_ItemType, ItemType::Normal);
    // Which cell is turned first is left open, so the frames are sorted: about 0.3, 0.4 and 0.5 s.
    std::sort(made.begin(), made.end());
    EXPECT_NEAR(made[0] / 60.0, 0.3, 1.5 / 60.0);
    EXPECT_NEAR((made[2] - made[0]) / 60.0, 0.2, 1.5 / 60.0);
    EXPECT_FALSE(completed);
    RunFor(1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(mgr->SpecialEffect);
}

TEST_F(GimmickAbilityTest, JellyMonsterLandingBurstsItsCellOnceWithItsRingAndWaitsForTheCell) {
    FillNormal();
    Board* landing = At(0, 4);
    // Set by hand as a burst still running on the landing cell; completion must wait until the
    // test clears it.
    landing->m_ItemBrusting = true;
    bool completed = false;
    const int start = Now();
    abilities->Ability_JellyMon(*landing, 1, [&] { completed = true; });
    EXPECT_TRUE(mgr->SpecialEffect);
    EXPECT_EQ(landing->m_NextItemType, ItemType::JellyMon);
    // The landing cell once, then its five neighbours on the edge, all in this frame.
    EXPECT_EQ(host.BurstCells(),
              (std::vector<Cell>{{0, 4}, {0, 3}, {1, 3}, {1, 4}, {0, 5}, {1, 5}}));
    for (const BurstCall& call : host.bursts) EXPECT_EQ(call.frame, start);
    RunFor(0.5f);
    EXPECT_FALSE(completed);
    landing->m_ItemBrusting = false;
    Steps(2);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(mgr->SpecialEffect);
    EXPECT_EQ(mgr->m_StepType, StepType::Matching);
}

TEST_F(GimmickAbilityTest,
       JellyMonsterLandingOnAPieceWithANextPieceCompletesFirstAndSparesTheCell) {
    FillNormal();
    Board* landing = At(4, 4);
    landing->m_Item->HaveNextItem = true;
    bool completed = false;
    abilities->Ability_JellyMon(*landing, 1, [&] {
        completed = true;
        EXPECT_TRUE(host.bursts.empty());
    });
    // No step has run, so the callback fired inside the call, and its own check shows that it came
    // before the eight ring bursts.
    EXPECT_TRUE(completed);
    EXPECT_EQ(host.bursts.size(), 8u);
    EXPECT_TRUE(BurstFrames({4, 4}, Now()).empty());
}

}  // namespace
