/*
 * Checks what a single cell answers about its position, neighbours, panels, piece and drop
 * direction, mostly without bursting anything. Drop directions live in the stage and are read by
 * Init, so a test that changes them calls Init on the cell again before asking. Warp and other
 * special panels are also tracked in static members of Board, which the fixture's constructor
 * clears for each test. The last group looks at drops from the other side: which neighbours take
 * their pieces from a cell.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/panels/DefaultPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/Panel.h"
#include "engine/core/Time.h"

namespace {

class BoardCellTest : public ::testing::Test, public BoardFixture {};

TEST_F(BoardCellTest, IndexAndPositionFollowColumnAndRow) {
    EXPECT_EQ(At(0, 0)->Index(), 0);
    EXPECT_EQ(At(8, 0)->Index(), 8);
    // The index runs row by row, y * 9 + x, so (8, 8) gives 8 * 9 + 8 = 80.
    EXPECT_EQ(At(8, 8)->Index(), 80);
    // Index 10 is column 1 of row 1. Cells are 0.72 apart and y falls as the row number grows,
    // which gives (0.72, -0.72).
    const engine::Vector3 pos = grid.Cells()[10]->GetBoardPos();
    EXPECT_FLOAT_EQ(pos.x, 0.72f);
    EXPECT_FLOAT_EQ(pos.y, -0.72f);
    EXPECT_FLOAT_EQ(pos.z, 0.0f);
    EXPECT_EQ(GetBoard(-1, 0), nullptr);
    EXPECT_EQ(GetBoard(0, 9), nullptr);
}

TEST_F(BoardCellTest, NeighboursOutsideTheGridOrWithoutDirectionAreNone) {
    Board* corner = At(0, 0);
    EXPECT_EQ(corner->Top(), nullptr);
    EXPECT_EQ(corner->Left(), nullptr);
    EXPECT_EQ(corner->TopRight(), nullptr);
    EXPECT_EQ((*corner)[SQR_DIR::NONE], nullptr);
    EXPECT_EQ((*corner)[DROP_DIR::List], nullptr);
    // The integer index covers 0 to 3, for up, down, right and left as the checks below show; 4 is
    // past the end and yields null.
    EXPECT_EQ((*corner)[4], nullptr);
    Board* mid = At(4, 4);
    EXPECT_EQ((*mid)[0], At(4, 3));
    EXPECT_EQ((*mid)[1], At(4, 5));
    EXPECT_EQ((*mid)[2], At(5, 4));
    EXPECT_EQ((*mid)[3], At(3, 4));
    EXPECT_EQ((*mid)[SQR_DIR::BOTTOMLEFT], At(3, 5));
}

TEST_F(BoardCellTest, ListEntryMarksADropChainStart) {
    // Entry 40 belongs to (4, 4), as 4 * 9 + 4 = 40.
    stage.DropDirs[40] = {DROP_DIR::List, DROP_DIR::U};
    Board* bd = At(4, 4);
    bd->Init(4, 4, stage);
    // List is taken out of the directions and kept as the isListDrop flag, so code that walks the
    // directions meets real ones.
    EXPECT_EQ(bd->PossibleDrop_Dirs, std::vector<DROP_DIR>{DROP_DIR::U});
    EXPECT_EQ(bd->Drop_Dir(), DROP_DIR::U);
    EXPECT_TRUE(bd->isListDrop);
    // The direction names where pieces come from: U makes the cell above the source.
    EXPECT_EQ(bd->Drop(), At(4, 3));
}

// Left and right are meant as seen from the cell when facing its source. With U the left source is
// (3, 3); with D the view is turned round, so left becomes (5, 5).
TEST_F(BoardCellTest, DiagonalSourcesFollowTheDropDirection) {
    struct Case {
        DROP_DIR dir;
        std::pair<int, int> left, right;
    };
    const Case cases[] = {
        {DROP_DIR::U, {3, 3}, {5, 3}},
        {DROP_DIR::D, {5, 5}, {3, 5}},
        {DROP_DIR::L, {3, 5}, {3, 3}},
        {DROP_DIR::R, {5, 3}, {5, 5}},
    };
    for (const Case& c : cases) {
        stage.DropDirs[40] = {c.dir};
        Board* bd = At(4, 4);
        bd->Init(4, 4, stage);
        EXPECT_EQ(bd->DropLeft(), At(c.left.first, c.left.second)) << static_cast<int>(c.dir);
        EXPECT_EQ(bd->DropRight(), At(c.right.first, c.right.second)) << static_cast<int>(c.dir);
    }
}

// With no panels, the questions whether something is allowed answer yes and the questions whether
// something blocks answer no. A cell without panels therefore needs no special handling by
// callers.
TEST_F(BoardCellTest, EmptyStackAllowsEverythingAndBlocksNothing) {
    Board* bd = At(2, 2);
    EXPECT_TRUE(bd->IsPanelItemExist());
    EXPECT_TRUE(bd->IsPanelItemDrop());
    EXPECT_TRUE(bd->IsPanelItemMatch());
    EXPECT_TRUE(bd->IsPanelItemSwitch());
    EXPECT_TRUE(bd->IsPanelItemBrust());
    EXPECT_TRUE(bd->IsPanelAllBrust());
    EXPECT_TRUE(bd->IsPanelDestory());
    EXPECT_FALSE(bd->IsPanelArountBrust());
    EXPECT_FALSE(bd->IsPanelTogetherMission());
    EXPECT_FALSE(bd->IsPanelCage());
    EXPECT_FALSE(bd->IsPanelFixed());
    EXPECT_FALSE(bd->IsPanelNeverMission());
    EXPECT_FALSE(bd->IsPanelBrustDestroy());
    EXPECT_FALSE(bd->IsNowPanelBrust());
    EXPECT_TRUE(bd->IsNowItemEmpty());
}

TEST_F(BoardCellTest, PanelKindsCombineIntoCellPermissions) {
    struct Case {
        PanelType type;
        // cage and fixed describe the panel, the other four what the piece under it may do. The
        // two cages differ in match: a piece in an Ice_Cage can still be matched, though it cannot
        // drop, swap or burst.
        bool cage, fixed, match, drop, swap, brust;
    };
    const Case cases[] = {
        {PanelType::Bottle_Cage, true, false, false, false, false, false},
        {PanelType::Ice_Cage, true, false, true, false, false, false},
        {PanelType::Fixed_Block, false, true, false, false, false, false},
        {PanelType::Default_Empty, false, true, false, false, false, false},
        {PanelType::Wafer_floor, false, false, true, true, true, true},
        {PanelType::Jam, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        Board* bd = At(3, 3);
        // The cases share one cell, so Init has to remove the previous piece and panel first;
        // otherwise the permissions of several panels would mix.
        bd->Init(3, 3, stage);
        bd->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
        bd->GenPanel(c.type, 1, 0, "");
        SCOPED_TRACE(std::string(EnumTable::NameOf(c.type).value_or("?")));
        EXPECT_EQ(bd->IsPanelCage(), c.cage);
        EXPECT_EQ(bd->IsPanelFixed(), c.fixed);
        EXPECT_EQ(bd->IsNowItemMatch(), c.match);
        EXPECT_EQ(bd->IsNowItemDrop(), c.drop);
        EXPECT_EQ(bd->IsNowItemSwitch(), c.swap);
        EXPECT_EQ(bd->IsNowItemBrust(), c.brust);
    }
}

TEST_F(BoardCellTest, BurstingOrArrivingPieceCannotLeaveItsCell) {
    Fill({"R"});
    Board* bd = At(0, 0);
    EXPECT_TRUE(bd->IsNowItemDrop());
    bd->m_ItemBrusting = true;
    EXPECT_FALSE(bd->IsNowItemDrop());
    EXPECT_FALSE(bd->IsNowItemBrust());
    // Reset so that the next check depends on m_DropAnim alone.
    bd->m_ItemBrusting = false;
    bd->m_DropAnim = true;
    EXPECT_FALSE(bd->IsNowItemDrop());
}

TEST_F(BoardCellTest, JamAndEnemyJamReplaceEachOther) {
    Board* bd = At(1, 1);
    bd->GenPanel(PanelType::EnemyJam, 1, 0, "");
    EXPECT_TRUE(bd->m_isEnemyJamBoard);
    bd->GenPanel(PanelType::Jam, 1, 0, "");
    EXPECT_TRUE(bd->m_IsJamBoard);
    EXPECT_FALSE(bd->m_isEnemyJamBoard);
    EXPECT_EQ(bd->GetPanel(PanelType::EnemyJam), nullptr);
    // GenPanel replaces in both directions. The rule that the opponent's jam leaves the own one in
    // place belongs to JamPanelCreate, so a caller that spreads jam must not go straight to
    // GenPanel.
    bd->GenPanel(PanelType::EnemyJam, 1, 0, "");
    EXPECT_FALSE(bd->m_IsJamBoard);
    EXPECT_TRUE(bd->m_isEnemyJamBoard);
    EXPECT_EQ(bd->GetPanel(PanelType::Jam), nullptr);
    // Three jams were placed, yet one panel remains, because each replaced the one before.
    EXPECT_EQ(bd->m_ListPanel.size(), 1u);
}

TEST_F(BoardCellTest, WarpPairsFindEachOtherWhateverTheSetUpOrder) {
    // The stage entries mirror the cells set up below: 2 is (2, 0), 65 is (2, 7), 5 is (5, 0) and
    // 70 is (7, 7). The third value, 7 or 8, is shared by the two ends of a pair.
    stage.panels[2].listinfo.push_back({PanelType::Warp_In, 1, 7, ""});
    stage.panels[65].listinfo.push_back({PanelType::Warp_Out, 1, 7, ""});
    stage.panels[5].listinfo.push_back({PanelType::Warp_In, 1, 8, ""});
    stage.panels[70].listinfo.push_back({PanelType::Warp_Out, 1, 8, ""});
    // This pair is set up exit first and the other entrance first, so both orders are covered.
    At(2, 7)->GenSpecialPanel(PanelType::Warp_Out, 1, 7, "");
    At(2, 0)->GenSpecialPanel(PanelType::Warp_In, 1, 7, "");
    At(5, 0)->GenSpecialPanel(PanelType::Warp_In, 1, 8, "");
    At(7, 7)->GenSpecialPanel(PanelType::Warp_Out, 1, 8, "");
    // Four warp panels count as 2, one for each pair.
    EXPECT_EQ(Board::m_WarpCount, 2);
    EXPECT_EQ(At(2, 0)->m_WarpOutBoard, At(2, 7));
    EXPECT_EQ(At(2, 7)->m_WarpInBoard, At(2, 0));
    // For a warp exit the real source is the entrance cell, however far away it lies on the board.
    EXPECT_EQ(At(2, 7)->RealDrop(), At(2, 0));
    EXPECT_EQ(At(7, 7)->m_WarpInBoard, At(5, 0));
    // Warps are kept outside the cell's panel stack, so they do not take part in the stack's
    // permissions.
    EXPECT_TRUE(At(2, 7)->m_ListPanel.empty());
}

TEST_F(BoardCellTest, PieceIsHeldAtAWarpOnceItPassedEveryWarp) {
    stage.panels[2].listinfo.push_back({PanelType::Warp_In, 1, 7, ""});
    At(2, 0)->GenSpecialPanel(PanelType::Warp_In, 1, 7, "");
    Item* item = At(2, 0)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    EXPECT_TRUE(At(2, 0)->IsNowItemDrop());
    // There is one warp on this board, so a pass count of 1 reaches the total and the piece is
    // held; with a count of 0 it could still drop.
    item->m_WarpPassCount = 1;
    EXPECT_FALSE(At(2, 0)->IsNowItemDrop());
    EXPECT_FALSE(At(2, 0)->IsCondItemDrop());
}

TEST_F(BoardCellTest, UnhandledSpecialPanelMakesNothing) {
    // Bread_Block is an ordinary stack panel made by GenPanel. Asking for it here must leave both
    // the stack and the warp list untouched.
    At(0, 0)->GenSpecialPanel(PanelType::Bread_Block, 1, 0, "");
    EXPECT_TRUE(At(0, 0)->m_ListPanel.empty());
    EXPECT_TRUE(Board::m_ListWarpPanel.empty());
}

// The four tree parts cover a 2x2 block with A at the top left, and the head is made before the
// rest. Pointers are compared, not types, because the cells must hold the very same object for its
// state to be common to all four.
TEST_F(BoardCellTest, TreeAndSteleCellsShareTheHeadPanel) {
    At(3, 3)->GenPanel(PanelType::OrvaneTree_A, 3, 0, "");
    At(4, 3)->GenPanel(PanelType::OrvaneTree_B, 3, 0, "");
    At(3, 4)->GenPanel(PanelType::OrvaneTree_C, 3, 0, "");
    At(4, 4)->GenPanel(PanelType::OrvaneTree_D, 3, 0, "");
    Panel* head = At(3, 3)->GetPanel(PanelType::OrvaneTree_A);
    ASSERT_NE(head, nullptr);
    for (auto [x, y] : {std::pair{4, 3}, std::pair{3, 4}, std::pair{4, 4}}) {
        ASSERT_EQ(At(x, y)->m_ListPanel.size(), 1u);
        EXPECT_EQ(At(x, y)->m_ListPanel.back().get(), head);
    }
    // Both cells pass 54, which is also the index of (0, 6), 6 * 9 + 0, and both end up with one
    // panel.
    At(0, 6)->GenPanel(PanelType::Stele, 1, 54, "");
    At(1, 6)->GenPanel(PanelType::Stele, 1, 54, "");
    EXPECT_EQ(At(1, 6)->GetPanel(PanelType::Stele), At(0, 6)->GetPanel(PanelType::Stele));
}

TEST_F(BoardCellTest, FloorTilesAlternateLikeAChessBoard) {
    struct Case {
        int x, y, sprite;
    };
    // The sprite follows the parity of x + y: (1, 1) gives 2 and sprite 0, (0, 3) gives 3 and
    // sprite 1.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{1, 1, 0}, Case{0, 3, 1}}) {
        At(c.x, c.y)->DefaultPanel(PanelType::Default_Full, 1, 0, "");
        EXPECT_EQ(At(c.x, c.y)->m_DefaultPanel->SpriteIndex(), c.sprite) << c.x << "," << c.y;
        // The floor tile has its own member and must not appear in the stack, where it would count
        // as a panel on the cell.
        EXPECT_TRUE(At(c.x, c.y)->m_ListPanel.empty());
    }
}

TEST_F(BoardCellTest, PanelDepthDependsOnTheSignOfTheType) {
    EXPECT_NEAR(Panel::Depth(PanelType::Bottle_Cage), -0.62f, 1e-6);
    EXPECT_NEAR(Panel::Depth(PanelType::Jam), 0.79f, 1e-6);
    EXPECT_NEAR(Panel::Depth(PanelType::Default_Full), 1.0f, 1e-6);
}

TEST_F(BoardCellTest, AreasAreClippedToTheGrid) {
    // With true, just the outer ring is returned: at radius 2 that is 25 - 9 = 16 cells. With
    // false the inner cells and the centre are included, 9 at radius 1. In the corner, 3 of the 8
    // ring cells lie on the grid.
    EXPECT_EQ(Coords(At(0, 0)->GetBoardAround(1, true)),
              (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(At(4, 4)->GetBoardAround(1, false).size(), 9u);
    EXPECT_EQ(At(4, 4)->GetBoardAround(2, true).size(), 16u);
    EXPECT_EQ(Coords(At(4, 4)->GetBoardAround(0, false)),
              (std::vector<std::pair<int, int>>{{4, 4}}));
    // The cell itself is the top left of the 2x2 block, so the block grows to the right and down.
    EXPECT_EQ(Coords(At(2, 2)->GetBoardAround2X2(0, false)),
              (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
    // A length of 0 means up to the edge, and the starting cell counts: columns 4 to 8 are 5
    // cells.
    EXPECT_EQ(At(4, 4)->GetBoardDir(SQR_DIR::RIGHT, 0).size(), 5u);
    EXPECT_EQ(At(4, 4)->GetBoardDir(SQR_DIR::RIGHT, 2).size(), 2u);
}

TEST_F(BoardCellTest, GenItemReplacesAndNoneChangesNothing) {
    Item* first = At(0, 0)->GenItem(ItemType::Donut, ColorType::None, 0, false, false, false);
    ASSERT_NE(first, nullptr);
    // None returns null and leaves the present piece alone, so it cannot be used to empty a cell;
    // ItemDestroy does that.
    EXPECT_EQ(At(0, 0)->GenItem(ItemType::None, ColorType::RED, 0, false, false, false), nullptr);
    EXPECT_EQ(At(0, 0)->m_Item.get(), first);
    Item* second = At(0, 0)->GenItem(ItemType::Bomb, ColorType::BLUE, 0, false, false, false);
    // From here on first may point to a destroyed piece and must not be used again.
    EXPECT_EQ(At(0, 0)->m_Item.get(), second);
    EXPECT_EQ(second->m_Board, At(0, 0));
    EXPECT_EQ(second->m_Color, ColorType::BLUE);
    EXPECT_EQ(second->SpriteIndex(), 3);
    At(0, 0)->ItemDestroy();
    EXPECT_FALSE(At(0, 0)->IsItemExist());
}

TEST_F(BoardCellTest, MadePieceShowsItsCreationPointsAndAFallingOneWaitsBeyondItsSource) {
    struct Case {
        ItemType type;
        bool score;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {ItemType::Line_X, true, {50}},   {ItemType::Bomb, true, {80}},
        {ItemType::Rainbow, true, {100}}, {ItemType::Normal, true, {0}},
        {ItemType::Line_X, false, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the fixture appends to this list whenever a cell shows
        // points.
        shownScores.clear();
        At(4, 4)->GenItem(c.type, ColorType::RED, 0, false, c.score, false);
        // A normal piece made with score set still shows a 0, while a piece made without it shows
        // nothing, so an empty list and {0} are different results.
        EXPECT_EQ(shownScores, c.shown) << static_cast<int>(c.type);
    }

    // The last case made this piece without falling, so it rests at home at full size.
    const Item* resting = At(4, 4)->m_Item.get();
    EXPECT_FLOAT_EQ(resting->m_Position.y, At(4, 4)->GetBoardPos().y);
    EXPECT_FALSE(resting->m_CreateAnim);
    EXPECT_FLOAT_EQ(resting->m_Scale, 1.0f);
    // Falling from above (U): one cell higher, small, scaling in.
    const Item* falling =
        At(4, 6)->GenItem(ItemType::Normal, ColorType::RED, 0, true, false, false);
    const engine::Vector3 home = At(4, 6)->GetBoardPos();
    EXPECT_FLOAT_EQ(falling->m_Position.x, home.x);
    // Up is positive y, so one cell higher means adding the cell size of 0.72.
    EXPECT_FLOAT_EQ(falling->m_Position.y, home.y + 0.72f);
    EXPECT_TRUE(falling->m_CreateAnim);
    EXPECT_FLOAT_EQ(falling->m_Scale, 0.3f);
}

// The offset is half a cell, 0.72 / 2 = 0.36, on the side opposite the source. With U pieces come
// from above, so the panel stands at the lower edge, y = -0.36, unturned.
TEST_F(BoardCellTest, EdgePanelsStandOnTheExitSideTurnedToTheDropDirection) {
    struct Case {
        DROP_DIR dir;
        float x, y, rotation;
    };
    const Case cases[] = {
        {DROP_DIR::U, 0.0f, -0.36f, 0.0f},
        {DROP_DIR::D, 0.0f, 0.36f, 180.0f},
        {DROP_DIR::L, 0.36f, 0.0f, 90.0f},
        {DROP_DIR::R, -0.36f, 0.0f, -90.0f},
    };
    for (const Case& c : cases) {
        stage.DropDirs[40] = {c.dir};
        // The same cell serves all four cases, so the previous special panel is removed before
        // Init reads the new direction.
        Board::SpecialPanelDestory();
        At(4, 4)->Init(4, 4, stage);
        At(4, 4)->GenSpecialPanel(PanelType::FoodArrive, 1, 0, "");
        ASSERT_NE(At(4, 4)->m_FoodArrive, nullptr);
        const Panel& panel = *At(4, 4)->m_FoodArrive;
        EXPECT_FLOAT_EQ(panel.m_LocalPosition.x, c.x) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(panel.m_LocalPosition.y, c.y) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(panel.m_LocalPosition.z, Panel::Depth(PanelType::FoodArrive));
        EXPECT_FLOAT_EQ(panel.m_LocalRotation, c.rotation) << static_cast<int>(c.dir);
    }
}

TEST_F(BoardCellTest, FoodArrivalPanelSquashesOnceWhenFoodArrives) {
    At(2, 8)->GenSpecialPanel(PanelType::FoodArrive, 1, 0, "");
    FoodArvPanel& panel = *At(2, 8)->m_FoodArrive;
    struct Sample {
        float at, x, y;
    };
    // Without an arrival the scale must be 1 for whatever time is asked, or the panel would squash
    // at the start of a stage.
    EXPECT_FLOAT_EQ(panel.ArvScale(0.0f).y, 1.0f) << "at rest before any food";
    panel.ArvAnim();
    // ArvScale takes the time as an argument, so the test samples the animation at chosen offsets
    // from this start without waiting.
    const float start = engine::Time::time();
    // The panel is wide and flat from 0.2 to 0.4, overshoots to narrow and tall at 0.8 and is back
    // at rest at 0.9. The sample at 5.0 shows that the animation does not repeat.
    const Sample samples[] = {
        {0.2f, 1.2f, 0.7f}, {0.4f, 1.2f, 0.7f}, {0.8f, 0.9f, 1.1f},
        {0.9f, 1.0f, 1.0f}, {5.0f, 1.0f, 1.0f},
    };
    for (const Sample& s : samples) {
        const engine::Vector2 scale = panel.ArvScale(start + s.at);
        EXPECT_NEAR(scale.x, s.x, 1e-4f) << s.at;
        EXPECT_NEAR(scale.y, s.y, 1e-4f) << s.at;
    }
    // Midway into the squash just the direction is checked, so the exact curve between the samples
    // stays free.
    const engine::Vector2 squashing = panel.ArvScale(start + 0.1f);
    EXPECT_GT(squashing.x, 1.0f);
    EXPECT_LT(squashing.y, 1.0f);
}

TEST_F(BoardCellTest, InitClearsPiecesPanelsAndFlags) {
    Board* bd = At(5, 5);
    bd->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    bd->GenPanel(PanelType::Jam, 1, 0, "");
    bd->GenPanel(PanelType::Creator_Food, 1, 0, "");
    bd->m_ItemBrusting = true;
    bd->Init(5, 5, stage);
    EXPECT_FALSE(bd->IsItemExist());
    EXPECT_TRUE(bd->m_ListPanel.empty());
    // The jam and food flags are stored next to the stack, so emptying the stack alone would leave
    // them set for the next stage.
    EXPECT_FALSE(bd->m_IsJamBoard);
    EXPECT_FALSE(bd->m_IsCreatorFood);
    EXPECT_FALSE(bd->m_ItemBrusting);
}

}  // namespace

namespace {

class DropReferenceTest : public ::testing::Test, public BoardFixture {};

// DropReference is the reverse of Drop: it returns the neighbours that have this cell as a source.
// Entry 41 is (5, 4) and 31 is (4, 3), while (4, 5) takes from above by the stage's default
// gravity.
TEST_F(DropReferenceTest, NeighboursThatTakeFromTheCellAreFound) {
    // (5,4) may take from the left as well as from above.
    stage.DropDirs[41] = {DROP_DIR::U, DROP_DIR::L};
    At(5, 4)->Init(5, 4, stage);
    // (4,3) takes from below.
    stage.DropDirs[31] = {DROP_DIR::D};
    At(4, 3)->Init(4, 3, stage);
    // The comparison includes the order: up, down, then right, the same as the integer index of a
    // cell's neighbours.
    EXPECT_EQ(Coords(At(4, 4)->DropReference()),
              (std::vector<std::pair<int, int>>{{4, 3}, {4, 5}, {5, 4}}));
    // A fixed block cannot receive a piece, so (4, 5) leaves the list although its direction still
    // points here.
    At(4, 5)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    EXPECT_EQ(Coords(At(4, 4)->DropReference()),
              (std::vector<std::pair<int, int>>{{4, 3}, {5, 4}}));
    // Gravity still sees the fixed neighbour; a neighbour that spawns nothing drops out.
    At(5, 4)->GenPanel(PanelType::Creator_Empty, 1, 0, "");
    EXPECT_EQ(Coords(At(4, 4)->GravityReference()),
              (std::vector<std::pair<int, int>>{{4, 3}, {4, 5}}));
    // A fixed block on the cell itself empties the list, since it has no piece to hand on.
    At(4, 4)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    EXPECT_TRUE(At(4, 4)->DropReference().empty());
}

// The vector leads away from the source by a whole cell: with U pieces enter from above and leave
// downwards, so y is -0.72. Edge panels stand on the same side at half that distance.
TEST_F(DropReferenceTest, WarpOffsetPointsThroughTheExitSide) {
    struct Case {
        DROP_DIR dir;
        float x, y;
    };
    for (const Case& c : {Case{DROP_DIR::U, 0.0f, -0.72f}, Case{DROP_DIR::D, 0.0f, 0.72f},
                          Case{DROP_DIR::L, 0.72f, 0.0f}, Case{DROP_DIR::R, -0.72f, 0.0f}}) {
        stage.DropDirs[0] = {c.dir};
        At(0, 0)->Init(0, 0, stage);
        const engine::Vector3 v = At(0, 0)->GetWarpDropVector();
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_FLOAT_EQ(v.y, c.y);
        EXPECT_FLOAT_EQ(v.z, 0.02f);
    }
}

}  // namespace
