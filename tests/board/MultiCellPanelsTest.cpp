/*
 * Puts panels that span several cells (cakes, steles and fruit trees) on a board and checks how
 * hits on single cells add up to one shared result. Before each test the fixture registers two
 * recording ports, so cake blasts and stele reports end up in vectors that the test reads. A test
 * places the parts, sends hits through PanelBrust on the board cells, then looks at the cells, the
 * recorders and the thrown pieces. Parts are placed with the head, the top left cell, first,
 * because a cake part that finds no head is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/panels/CakePanel.h"
#include "board/panels/OrvaneTreePanel.h"
#include "board/panels/StelePanel.h"
#include "board/ports/IGimmickAbilities.h"
#include "board/ports/IMissionSink.h"
#include "data/enums/SteleType.h"

namespace {

// Records each blast and ends it at once.
class BlastRecorder : public IGimmickAbilities {
public:
    // The callback runs inside the call, so a test can look at the cells straight after the hit
    // without letting time pass.
    void Ability_CakePanel(Board& head, ItemAction complete) override {
        cakes.push_back(&head);
        complete();
    }
    void Ability_Ghost(Board&, ItemAction complete, bool) override { complete(); }
    void Ability_JellyMon(Board&, int, ItemAction complete) override { complete(); }
    std::vector<Board*> cakes;
};

// Notes whether each reported stele still stood on its cell when it was reported.
class SteleSink : public IMissionSink {
public:
    void MissionApply(const Item&) override {}
    // For a stele, Defence carries the shape, so that is what gets stored. The pointer comparison
    // has to happen here, during the report: it fails if the panel was taken off its cell before
    // the sink heard of it.
    void MissionApply(const Panel& panel) override {
        if (panel.m_PanelType != PanelType::Stele) return;
        shapes.push_back(panel.Defence);
        onBoard.push_back(panel.m_Board->GetPanel(PanelType::Stele) == &panel);
    }
    void MoveCount() override {}
    std::vector<int> shapes;
    std::vector<bool> onBoard;
};

class MultiCellPanelsTest : public ::testing::Test, public BoardFixture {
protected:
    // Both recorders are members with initialisers, so they already exist when they are registered
    // here.
    void SetUp() override {
        test_support::RegisterForTest<IGimmickAbilities>(*blasts);
        test_support::RegisterForTest<IMissionSink>(*steles);
    }

    // A tree from (x, y) that throws two red line pieces and two blue bombs.
    void PlantTree(int x, int y) {
        // The two lists run in parallel: index i of both describes one throw, and the flight test
        // compares its flights in this order.
        stage.OrvaneTreeItem = {ItemType::Line_X, ItemType::Bomb, ItemType::Line_Y, ItemType::Bomb};
        stage.OrvaneTreeItemColor = {ColorType::RED, ColorType::BLUE, ColorType::RED,
                                     ColorType::BLUE};
        At(x, y)->GenPanel(PanelType::OrvaneTree_A, 1, 0, "");
        At(x + 1, y)->GenPanel(PanelType::OrvaneTree_B, 1, 0, "");
        At(x, y + 1)->GenPanel(PanelType::OrvaneTree_C, 1, 0, "");
        At(x + 1, y + 1)->GenPanel(PanelType::OrvaneTree_D, 1, 0, "");
    }

    // Each part holds its own defence. At defence 3 a part counts two hits, so the four parts
    // together take 4 x 2 = 8 hits before the blast.
    void PlaceCake(int x, int y, int defence) {
        At(x, y)->GenPanel(PanelType::Cake_A, defence, 0, "");
        At(x + 1, y)->GenPanel(PanelType::Cake_B, defence, 0, "");
        At(x, y + 1)->GenPanel(PanelType::Cake_C, defence, 0, "");
        At(x + 1, y + 1)->GenPanel(PanelType::Cake_D, defence, 0, "");
    }

    std::shared_ptr<BlastRecorder> blasts = std::make_shared<BlastRecorder>();
    std::shared_ptr<SteleSink> steles = std::make_shared<SteleSink>();
};

TEST_F(MultiCellPanelsTest, CakeBlastsOnTheEighthHitAndOnlyThenLeavesItsCells) {
    PlaceCake(3, 3, 3);
    const std::vector<Board*> parts = {At(3, 3), At(4, 3), At(3, 4), At(4, 4)};
    // Seven hits go round the parts as 0, 1, 2, 3, 0, 1, 2. Three parts have then taken their two
    // hits and the one at (4, 4) only one, so the cake is one hit short.
    for (int hit = 0; hit < 7; ++hit) parts[static_cast<std::size_t>(hit % 4)]->PanelBrust(nullptr);
    EXPECT_TRUE(blasts->cakes.empty());
    // Parts that are used up still hold their cells until the whole cake goes.
    for (Board* bd : parts) EXPECT_TRUE(bd->m_IsCakeBoard);
    At(4, 4)->PanelBrust(nullptr);
    // The last hit landed on (4, 4), yet the blast names the head cell, and it comes once for the
    // cake rather than once for each part.
    ASSERT_EQ(blasts->cakes, std::vector<Board*>{At(3, 3)});
    for (Board* bd : parts) {
        EXPECT_FALSE(bd->m_IsCakeBoard);
        EXPECT_TRUE(bd->m_ListPanel.empty());
    }
}

TEST_F(MultiCellPanelsTest, EatenCakePartTakesNoMoreHits) {
    PlaceCake(0, 0, 3);
    At(0, 0)->PanelBrust(nullptr);
    At(0, 0)->PanelBrust(nullptr);
    At(0, 0)->PanelBrust(nullptr);
    // Three hits leave the shared count at two, so the surplus one does not bring the blast
    // nearer.
    EXPECT_EQ(At(0, 0)->GetPanel(PanelType::Cake_A)->Defence, -1);
    EXPECT_EQ(At(0, 0)->GetPanel<CakePanel>()->CakeBrustCnt, 2);
}

TEST_F(MultiCellPanelsTest, DuringABlastNeighbourHitsLeaveCakesAlone) {
    PlaceCake(0, 0, 3);
    // The flag is a static member, shared by all cakes, and stands in here for a blast that is
    // still running.
    CakePanel::IsCakeAbility = true;
    // A hit with a source cell counts as coming from a neighbour and is ignored during the blast.
    // A null source is a hit on the cell itself and still takes defence from 3 to 2.
    At(0, 0)->PanelBrust(At(0, 2));
    EXPECT_EQ(At(0, 0)->GetPanel(PanelType::Cake_A)->Defence, 3);
    At(0, 0)->PanelBrust(nullptr);
    EXPECT_EQ(At(0, 0)->GetPanel(PanelType::Cake_A)->Defence, 2);
    // Static state outlives the board, so it is put back for tests that run later in the same
    // process. The checks above do not stop the test, so this line is reached even when one fails.
    CakePanel::IsCakeAbility = false;
}

TEST_F(MultiCellPanelsTest, PanelsThatCouldNeverWorkAreRefusedWhenPlaced) {
    struct Case {
        const char* name;
        int x, y;
        PanelType type;
        int defence, value;
    };
    // The board has columns and rows 0 to 8. A stele's value is the index of its head cell, row *
    // 9 + column, so (0, 7) gives 63. Shape names put width first: 2X1 from column 8 would need
    // column 9, and 2X3 from row 7 would need row 9.
    const Case cases[] = {
        {"cake part below defence 3", 2, 2, PanelType::Cake_A, 2, 0},
        {"cake part without its head", 5, 5, PanelType::Cake_D, 3, 0},
        {"stele past the right edge", 8, 0, PanelType::Stele,
         static_cast<int>(SteleType::Stele_2X1), 8},
        {"stele past the bottom edge", 0, 7, PanelType::Stele,
         static_cast<int>(SteleType::Stele_2X3), 63},
        {"stele of no shape", 0, 0, PanelType::Stele, 9, 0},
        {"tree on the last column", 8, 3, PanelType::OrvaneTree_A, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* bd = At(c.x, c.y);
        bd->GenPanel(c.type, c.defence, c.value, "");
        // A refused panel must leave no trace, neither in the list nor in the cake flag.
        EXPECT_TRUE(bd->m_ListPanel.empty());
        EXPECT_FALSE(bd->m_IsCakeBoard);
    }
}

TEST_F(MultiCellPanelsTest, SteleUnderFourCoversShowsWithTheLastAndReportsWhileStanding) {
    // All four cells are given the same head index, which is what ties them to one stele. The loop
    // starts with the head cell and lays a cover of defence 1 over each part.
    const int head = At(2, 2)->Index();
    for (Board* bd : {At(2, 2), At(3, 2), At(2, 3), At(3, 3)}) {
        bd->GenPanel(PanelType::Stele, static_cast<int>(SteleType::Stele_2X2), head, "");
        bd->GenPanel(PanelType::Stele_Hide, 1, 0, "");
    }
    auto* stele = At(2, 2)->GetPanel<StelePanel>();
    ASSERT_NE(stele, nullptr);
    EXPECT_EQ(stele->m_ListSteleBoard.size(), 4u);
    // A cell away from the head answers with the very same object, not with a part of its own.
    EXPECT_EQ(At(3, 3)->GetPanel<StelePanel>(), stele);
    At(2, 2)->PanelBrust(nullptr);
    At(3, 2)->PanelBrust(nullptr);
    At(2, 3)->PanelBrust(nullptr);
    // With three of four covers gone the stele is still hidden, so nothing is reported and it
    // keeps its place.
    EXPECT_TRUE(steles->shapes.empty());
    EXPECT_NE(At(2, 2)->GetPanel(PanelType::Stele), nullptr);
    At(3, 3)->PanelBrust(nullptr);
    EXPECT_EQ(steles->shapes, std::vector<int>{static_cast<int>(SteleType::Stele_2X2)});
    EXPECT_EQ(steles->onBoard, std::vector<bool>{true});
    for (Board* bd : {At(2, 2), At(3, 2), At(2, 3), At(3, 3)}) EXPECT_TRUE(bd->m_ListPanel.empty());
}

TEST_F(MultiCellPanelsTest, SteleOffsetsPointAtTheMiddleOfTheirArea) {
    // Offsets run from the head cell's centre, with 0.72 from one cell to the next. Three cells
    // have their middle (3 - 1) / 2 = 1 cell away, to the right for width and downwards, so
    // negative, for height.
    EXPECT_FLOAT_EQ(StelePanel::GetCorrectPos(static_cast<int>(SteleType::Stele_3X2)).x, 0.72f);
    EXPECT_FLOAT_EQ(StelePanel::GetCorrectPos(static_cast<int>(SteleType::Stele_2X3)).y, -0.72f);
    EXPECT_FLOAT_EQ(StelePanel::GetCorrectPos(0).x, 0.0f);
}

TEST_F(MultiCellPanelsTest, TreesFourthFruitThrowsOnlyAsManyPiecesAsThereArePlainOnes) {
    PlantTree(0, 0);
    // Only the red and the green piece in the bottom row can be turned, against four throws in the
    // stage's list.
    Fill({"..", "..", "", "", "", "", "", "", "....RG"});
    auto* tree = At(0, 0)->GetPanel<OrvaneTreePanel>();
    ASSERT_EQ(At(1, 1)->GetPanel<OrvaneTreePanel>(), tree);
    const std::vector<Board*> cells = {At(0, 0), At(1, 0), At(0, 1)};
    // Hits on different parts all feed the one counter. The fourth brings the throw and sets it
    // back to 0.
    for (Board* bd : cells) bd->PanelBrust(nullptr);
    EXPECT_EQ(tree->OrvaneCnt, 3);
    At(1, 1)->PanelBrust(nullptr);
    EXPECT_EQ(tree->OrvaneCnt, 0);
    int special = 0;
    for (Board* bd : {At(4, 8), At(5, 8)}) {
        ASSERT_TRUE(bd->m_Item);
        special += bd->m_Item->m_ItemType != ItemType::Normal ? 1 : 0;
        // A piece that was turned must not be left marked as bursting, or its cell would stay
        // occupied with a burst that never comes.
        EXPECT_FALSE(bd->m_ItemBrusting);
    }
    EXPECT_EQ(special, 2);
    // The tree stays, takes no score and reports nothing.
    EXPECT_NE(At(0, 0)->GetPanel(PanelType::OrvaneTree_A), nullptr);
    EXPECT_TRUE(shownScores.empty());
}

TEST_F(MultiCellPanelsTest, TreesThrownPiecesFlyFromTheCanopyOntoTheCellsTheyTurn) {
    PlantTree(3, 3);
    // Six plain pieces are more than the four throws need, so the whole list can fly.
    Fill({"YYGG", "", "", "", "", "", "", "", "....RG"});
    // Starting one fruit short lets a single hit set off the throw.
    At(3, 3)->GetPanel<OrvaneTreePanel>()->OrvaneCnt = OrvaneTreePanel::kFruits - 1;
    At(3, 3)->PanelBrust(nullptr);
    ASSERT_EQ(flights.size(), 4u);
    const engine::Vector3 head = At(3, 3)->GetBoardPos();
    for (std::size_t i = 0; i < flights.size(); ++i) {
        SCOPED_TRACE(i);
        const Thrown& thrown = flights[i];
        const PieceFlight& f = thrown.flight;
        EXPECT_EQ(thrown.type, stage.OrvaneTreeItem[i]);
        EXPECT_EQ(thrown.color, stage.OrvaneTreeItemColor[i]);
        // It leaves from within the tree's two by two square.
        EXPECT_GT(f.from.x, head.x);
        EXPECT_LT(f.from.x, head.x + 0.72f);
        EXPECT_LT(f.from.y, head.y);
        EXPECT_GT(f.from.y, head.y - 0.72f);
        EXPECT_FLOAT_EQ(f.time, OrvaneTreePanel::kFlightTime);
        // And lands on the cell that now holds its piece.
        const Board* target = nullptr;
        // The flight knows only a position, so the landing cell is found by comparing it with each
        // cell's own.
        for (Board* bd : grid.Cells())
            if (bd->GetBoardPos() == f.to) target = bd;
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->m_Item);
        EXPECT_EQ(target->m_Item->m_ItemType, thrown.type);
        EXPECT_EQ(target->m_Item->m_Color, thrown.color);
    }
}

}  // namespace
