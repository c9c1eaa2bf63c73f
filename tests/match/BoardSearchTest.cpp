/*
 * Builds one row of cells in different states and checks which of them the manager's board
 * searches return. Searches by item class pass over caged pieces but still return dropping and
 * bursting ones, while the picks meant for abilities want a piece at rest. The row is made in the
 * fixture's constructor, so each test starts from it and may put more pieces on top.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "MatchFixture.h"
#include "board/items/BombItem.h"
#include "board/items/LineXItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"

namespace {

// One row of pieces in the states the searches tell apart.
class BoardSearchTest : public ::testing::Test, public MatchFixture {
protected:
    BoardSearchTest() {
        Put(0, 0, ItemType::Normal, ColorType::RED);
        At(0, 0)->GenPanel(PanelType::Ice_Cage, 1, 0, "");  // caged: not usable
        Put(1, 0, ItemType::Line_X, ColorType::RED);
        At(1, 0)->m_ItemBrusting = true;
        Put(2, 0, ItemType::Normal, ColorType::BLUE);
        Put(3, 0, ItemType::Bomb, ColorType::BLUE);
        At(3, 0)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
        Put(5, 0, ItemType::Rainbow, ColorType::None);
        Put(6, 0, ItemType::Normal, ColorType::GREEN);
        At(6, 0)->m_DropAnim = true;
        Put(7, 0, ItemType::Normal, ColorType::GREEN);
        At(7, 0)->m_ItemBrusting = true;
    }

    static std::set<std::pair<int, int>> Coords(const std::vector<Board*>& cells) {
        std::set<std::pair<int, int>> out;
        for (const Board* bd : cells) out.emplace(bd->X, bd->Y);
        return out;
    }
};

TEST_F(BoardSearchTest, SearchesSkipCellsWhosePanelsHoldThePiece) {
    // Cells 6 and 7 count although one is dropping and the other bursting; of the plain pieces
    // only the caged one in cell 0 is left out.
    EXPECT_EQ(Coords(mgr.GetItemBoards<NormalItem>()),
              (std::set<std::pair<int, int>>{{2, 0}, {6, 0}, {7, 0}}));
    EXPECT_EQ(mgr.GetItemBoardCount<BombItem>(), 0);
    EXPECT_EQ(mgr.GetItemBoard<RainbowItem>(), At(5, 0));
    EXPECT_EQ(mgr.GetSpecialItem(), At(5, 0))
        << "the bursting line piece and the caged bomb are passed";
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(mgr.GetNormalItemBoard(), At(0, 0));
}

TEST_F(BoardSearchTest, NormalPiecesForAnAbilityAreDistinctAndStill) {
    // Five are asked for but only (2,0) is plain, uncaged and at rest, so the result is shorter
    // than the request and not padded with repeats.
    EXPECT_EQ(Coords(mgr.GetNormalItemBoards(5)), (std::set<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(mgr.GetNormalItemBoards(0).empty());
    Fill({".", "RYGBRYGBR"});
    const std::vector<Board*> picked = mgr.GetNormalItemBoards(4);
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_EQ(Coords(picked).size(), 4u);
}

TEST_F(BoardSearchTest, FocusAndColumnQueries) {
    // The null entry comes first, so the query has to step over it to reach the rainbow.
    mgr.List_FocusItem = {nullptr, ItemAt(5, 0)};
    EXPECT_TRUE(mgr.FocusContainsItem<RainbowItem>());
    EXPECT_FALSE(mgr.FocusContainsItem<BombItem>());

    EXPECT_FALSE(mgr.CheckDropEnd(8));
    for (int y = 0; y < 9; ++y) Put(8, y, ItemType::Normal, ColorType::RED);
    EXPECT_TRUE(mgr.CheckDropEnd(8));
}

}  // namespace
