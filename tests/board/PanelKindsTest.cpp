/*
 * Checks the panels that sit on a single cell: layered blocks and cages, crackers, rings, bottle
 * cages, jam and item trees. Tests place a panel with GenPanel and hit it through its cell,
 * through a neighbour or by bursting a key. They then compare the effects, sounds and flights
 * recorded by the fixture with the goals that reach the counting sink. Bottle cages are also kept
 * in a static list on Board, through which a key reaches cages anywhere on the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BoardFixture.h"
#include "BoardSound.h"
#include "CountingSink.h"
#include "TestPorts.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/KeyItem.h"
#include "board/panels/BottleCagePanel.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/Panel.h"
#include "board/panels/RingPanel.h"
#include "board/ports/IMissionSink.h"

namespace {

using Shown = BoardFixture::ShownEffect;

class PanelKindsTest : public ::testing::Test, public BoardFixture {
protected:
    // The sink has to be registered before panels are hit, so that their goal reports reach it.
    void SetUp() override { test_support::RegisterForTest<IMissionSink>(*sink); }

    // The sink keeps one entry per report, so this counts how often a kind was reported, not how
    // many panels were removed.
    int GoalsOf(PanelType type) const {
        int n = 0;
        for (PanelType reported : sink->panels) n += reported == type ? 1 : 0;
        return n;
    }

    // Cages of defence 2 at (0, 0) and 3 at (8, 8); keys burst at (4, 4) and (5, 5).
    void BurstTwoKeysBesideTwoCages() {
        // The cages are placed before the keys burst, so each key finds both. The order matters to
        // the flight test: (8, 8) is listed last, and the blue key bursts before the green one.
        At(0, 0)->GenPanel(PanelType::Bottle_Cage, 2, 0, "");
        At(8, 8)->GenPanel(PanelType::Bottle_Cage, 3, 0, "");
        At(4, 4)->GenItem(ItemType::Key, ColorType::BLUE, 0, false, false, false);
        At(5, 5)->GenItem(ItemType::Key, ColorType::GREEN, 0, false, false, false);
        At(4, 4)->Brust(false, 0, true, false);
        At(5, 5)->Brust(false, 0, true, false);
    }

    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
};

// One hit of a layered kind: the effects it shows and the clip it plays.
struct Hit {
    std::vector<Shown> effects;
    std::string clip;
};

// Hits are listed in the order they land, so the first entry belongs to the full defence and the
// last one to the hit that removes the panel.
struct LayeredCase {
    PanelType type;
    int defence;
    std::vector<Hit> hits;
};

TEST_F(PanelKindsTest, LayeredKindsShowEachDefenceAndReportEveryHit) {
    const std::vector<LayeredCase> cases = {
        {PanelType::Lolly_Cage,
         3,
         {{{{BoardEffect::LollyCage, 0}, {BoardEffect::LollyCage2, 2}}, "cage_destroy"},
          {{{BoardEffect::LollyCage, 0}}, "cage_destroy"},
          {{{BoardEffect::LollyCage, 1}}, "cage_destroy"}}},
        {PanelType::Ice_Cage,
         2,
         {{{{BoardEffect::IceCage, 1}}, "ice_crush"}, {{{BoardEffect::IceCage, 0}}, "ice_crush"}}},
        {PanelType::Bread_Block,
         2,
         {{{{BoardEffect::Bread2, 1}}, "defense_destroy"},
          {{{BoardEffect::Bread, 0}}, "defense_destroy2"}}},
        {PanelType::Wafer_floor,
         4,
         {{{{BoardEffect::Wafer2, 0}}, "w_crush"},
          {{{BoardEffect::Wafer, 2}}, "w_crush"},
          {{{BoardEffect::Wafer, 1}}, "w_crush"},
          {{{BoardEffect::Wafer, 0}}, "w_crush"}}},
        {PanelType::IceCream_Block,
         2,
         {{{{BoardEffect::IceCream, 1}}, "icecream_removed"},
          {{{BoardEffect::IceCream, 0}}, "icecream_removed"}}},
        {PanelType::S_Tree, 1, {{{{BoardEffect::S_Tree, 0}}, "coinbox_destroy"}}},
    };
    for (const LayeredCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BoardSound sound({"cage_destroy", "ice_crush", "defense_destroy", "defense_destroy2",
                          "w_crush", "icecream_removed", "coinbox_destroy"});
        // One sink serves all cases, so older reports are dropped before this kind's hits are
        // counted.
        sink->panels.clear();
        Board* bd = At(4, 4);
        // Setting the cell up again clears what the previous case left on it.
        bd->Init(4, 4, stage);
        bd->GenPanel(c.type, c.defence, 0, "");
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            SCOPED_TRACE(i);
            // The panel must survive until its last listed hit. If it went too early, the
            // remaining hits would test an empty cell.
            ASSERT_NE(bd->GetPanel(c.type), nullptr);
            shownEffects.clear();
            // Several hits of one kind can share a clip, as the lolly cage does with all three, so
            // the check looks for one more play than before instead of a fixed total.
            const int before = sound.PlaysOf(c.hits[i].clip);
            bd->PanelBrust(nullptr);
            EXPECT_EQ(shownEffects, c.hits[i].effects);
            EXPECT_EQ(sound.PlaysOf(c.hits[i].clip), before + 1);
            // Gives the next hit a frame of its own, so that its sound is counted apart from this
            // one.
            BoardSound::NextFrame();
        }
        EXPECT_EQ(bd->GetPanel(c.type), nullptr);
        // Every hit counts towards the goal, not just the last: a wafer floor of defence 4 reports
        // four times.
        EXPECT_EQ(GoalsOf(c.type), static_cast<int>(c.hits.size()));
    }
}

TEST_F(PanelKindsTest, CrackerBreaksOnItsOwnHitOrANeighbourOfItsColour) {
    struct Case {
        const char* name;
        ColorType neighbour;  // None: the hit lands on the cracker's own cell
        bool breaks;
    };
    const Case cases[] = {
        {"blue neighbour", ColorType::BLUE, false},
        {"red neighbour", ColorType::RED, true},
        {"own cell", ColorType::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* bd = At(4, 4);
        bd->Init(4, 4, stage);
        // A cracker takes its colour through the defence argument.
        bd->GenPanel(PanelType::Cracker, static_cast<int>(ColorType::RED), 0, "");
        Board* next = At(5, 4);
        // The neighbour is set up anew as well, or the piece of the previous case would still
        // decide the colour.
        next->Init(5, 4, stage);
        if (c.neighbour != ColorType::None)
            next->GenItem(ItemType::Normal, c.neighbour, 0, false, false, false);
        // A null source means that the hit lands on the cracker itself, where colour plays no
        // part.
        bd->PanelBrust(c.neighbour != ColorType::None ? next : nullptr);
        EXPECT_EQ(bd->GetPanel(PanelType::Cracker) == nullptr, c.breaks);
    }
    // The red neighbour and the hit on its own cell each report once. The blue neighbour reports
    // nothing.
    EXPECT_EQ(GoalsOf(PanelType::Cracker), 2);
}

TEST_F(PanelKindsTest, RandomColouredRingAndCrackerTakeAnAppearingColourOnce) {
    // With a single colour able to appear, the random choice has a known result.
    appear = {ColorType::PURPLE};
    At(0, 0)->GenPanel(PanelType::Ring, static_cast<int>(ColorType::Rnd), 0, "");
    At(1, 0)->GenPanel(PanelType::Cracker, static_cast<int>(ColorType::Rnd), 0, "");
    // The panels store the colour they picked and no longer Rnd, so later colour checks and the
    // sprite have a fixed value to work with.
    EXPECT_EQ(At(0, 0)->GetPanel<RingPanel>()->m_Color, ColorType::PURPLE);
    EXPECT_EQ(At(1, 0)->GetPanel<CrackerPanel>()->Color, ColorType::PURPLE);
    EXPECT_EQ(At(1, 0)->GetPanel<CrackerPanel>()->SpriteIndex(), 4);
}

TEST_F(PanelKindsTest, RingBurstTwiceInOnePassCatchesOnePiece) {
    // The ring cell takes pieces from above and from the left; both hold a red piece.
    Board* ring = At(4, 4);
    ring->PossibleDrop_Dirs = {DROP_DIR::U, DROP_DIR::L};
    ring->GenPanel(PanelType::Ring, static_cast<int>(ColorType::RED), 0, "");
    At(4, 3)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    At(3, 4)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    auto* panel = ring->GetPanel<RingPanel>();
    int answers = 0, taken = 0;
    // Answers and catches are counted separately, because a burst that catches nothing still has
    // to call back.
    const PanelAction count = [&](bool took, Panel*) {
        answers += 1;
        taken += took ? 1 : 0;
    };
    panel->Brust(At(4, 3), count);
    panel->Brust(At(3, 4), count);
    // The second burst finds the ring already used and answers false. A caller that waits for all
    // its answers would otherwise never finish.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(taken, 1);
    ASSERT_TRUE(ring->m_Item);
    // The caught piece becomes a line piece in the ring's colour, and either direction will do.
    EXPECT_TRUE(ring->m_Item->m_ItemType == ItemType::Line_X ||
                ring->m_Item->m_ItemType == ItemType::Line_Y);
    EXPECT_EQ(ring->m_Item->m_Color, ColorType::RED);
    // Both the panel and the cell's ring flag must go, or the cell would still be treated as a
    // ring.
    EXPECT_EQ(ring->GetPanel(PanelType::Ring), nullptr);
    EXPECT_FALSE(ring->m_IsRingBoard);
    // Exactly one source gave its piece; the other keeps it, and nothing counted a goal.
    EXPECT_EQ((At(4, 3)->m_Item != nullptr) + (At(3, 4)->m_Item != nullptr), 1);
    EXPECT_TRUE(sink->items.empty());
}

TEST_F(PanelKindsTest, EveryBurstKeyTakesOneLockOffEveryCage) {
    BurstTwoKeysBesideTwoCages();
    // Two keys take two locks off each cage: 2 - 2 = 0 removes the first, and 3 - 2 = 1 leaves the
    // second standing. That makes 2 x 2 = 4 goal reports.
    EXPECT_EQ(At(0, 0)->GetPanel(PanelType::Bottle_Cage), nullptr);
    ASSERT_NE(At(8, 8)->GetPanel(PanelType::Bottle_Cage), nullptr);
    EXPECT_EQ(At(8, 8)->GetPanel(PanelType::Bottle_Cage)->Defence, 1);
    EXPECT_EQ(GoalsOf(PanelType::Bottle_Cage), 4);
    // Each hit gives back the count it added to the cell. A remainder would keep the cell waiting
    // for a burst that is already over.
    EXPECT_EQ(At(0, 0)->m_PanelBrusting_Ctn, 0);
    EXPECT_EQ(At(8, 8)->m_PanelBrusting_Ctn, 0);
    // The opened cage has also left the static list, so later keys do not visit it.
    EXPECT_EQ(Board::m_ListBottlePanel.size(), 1u);
}

TEST_F(PanelKindsTest, EveryBurstKeyFliesAsACopyFromItsCellToEveryCage) {
    BurstTwoKeysBesideTwoCages();
    struct Expected {
        Board* key;
        Board* cage;
        ColorType color;
    };
    // Cages are visited from the last listed to the first.
    const Expected expected[] = {{At(4, 4), At(8, 8), ColorType::BLUE},
                                 {At(4, 4), At(0, 0), ColorType::BLUE},
                                 {At(5, 5), At(8, 8), ColorType::GREEN},
                                 {At(5, 5), At(0, 0), ColorType::GREEN}};
    // Stops the test on a different number of flights, since the loop below indexes the expected
    // list by flight.
    ASSERT_EQ(flights.size(), std::size(expected));
    for (std::size_t i = 0; i < flights.size(); ++i) {
        SCOPED_TRACE(i);
        const Thrown& thrown = flights[i];
        const PieceFlight& f = thrown.flight;
        EXPECT_EQ(thrown.type, ItemType::Key);
        EXPECT_EQ(thrown.color, expected[i].color);
        // Start and end are compared exactly, as both must be the cells' own positions. The colour
        // tells which key a copy came from.
        EXPECT_EQ(f.from, expected[i].key->GetBoardPos());
        EXPECT_EQ(f.to, expected[i].cage->GetBoardPos());
        EXPECT_FLOAT_EQ(f.time, 0.7f);
        EXPECT_TRUE(f.shine);
    }
}

TEST_F(PanelKindsTest, OpenCageIgnoresALateKeyAndLeavesOtherHitsPending) {
    At(0, 0)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    // This shared pointer keeps the cage alive after its cell has dropped it, so the second key
    // hits an existing object.
    std::shared_ptr<BottleCagePanel> cage = Board::m_ListBottlePanel.front();
    At(0, 0)->m_PanelBrusting_Ctn = 1;  // another hit on the cell is under way
    // The key is never on the board, so only the direct calls below can reach the cage.
    KeyItem key;
    cage->BottleBrust(key);
    cage->BottleBrust(key);
    EXPECT_EQ(cage->Defence, 0);
    EXPECT_EQ(GoalsOf(PanelType::Bottle_Cage), 1);
    // The 1 set above belongs to the other hit. The cage may give back only what it took itself,
    // and the late key must not lower the count either.
    EXPECT_EQ(At(0, 0)->m_PanelBrusting_Ctn, 1);
    EXPECT_EQ(At(0, 0)->GetPanel(PanelType::Bottle_Cage), nullptr);
}

TEST_F(PanelKindsTest, LastOpenedCageTurnsTheKeysLeftIntoPlainPieces) {
    // This is the only cage, so the green key's single lock opens the last one on the board.
    At(0, 0)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    At(2, 2)->GenItem(ItemType::Key, ColorType::BLUE, 0, false, false, false);
    At(6, 6)->GenItem(ItemType::Key, ColorType::PURPLE, 0, false, false, false);
    At(4, 4)->GenItem(ItemType::Key, ColorType::GREEN, 0, false, false, false);
    At(4, 4)->Brust(false, 0, true, false);
    // Keys that did not burst have nothing left to open. They lose their kind but keep their
    // colour.
    for (auto [x, y, color] : {std::tuple{2, 2, ColorType::BLUE}, {6, 6, ColorType::PURPLE}}) {
        ASSERT_TRUE(At(x, y)->m_Item);
        EXPECT_EQ(At(x, y)->m_Item->m_ItemType, ItemType::Normal);
        EXPECT_EQ(At(x, y)->m_Item->m_Color, color);
    }
}

TEST_F(PanelKindsTest, SpreadJamShowsItselfUnlessToldNotTo) {
    BoardSound sound({"jam_grows"});
    // The last argument silences the second jam: it shows no effect and plays no clip, but it
    // still counts as a goal.
    At(0, 0)->JamPanelCreate(0, false, false);
    BoardSound::NextFrame();
    At(1, 0)->JamPanelCreate(0, false, true);
    EXPECT_EQ(shownEffects, (std::vector<Shown>{{BoardEffect::Jam, 0}}));
    EXPECT_EQ(sound.PlaysOf("jam_grows"), 1);
    EXPECT_EQ(GoalsOf(PanelType::Jam), 2);
}

TEST_F(PanelKindsTest, ItemTreeRowOfZerosDropsAPlainPiece) {
    stage.S_Tree_SettingType = S_TreeSettingType::Basic;
    // Init fills the table, so it has to run before the row is emptied or it would bring the
    // weights back.
    items.m_SpawnTables.Init();
    auto& row = items.m_SpawnTables.m_S_TreeData;
    const auto r = static_cast<std::size_t>(S_TreeSettingType::Basic);
    std::fill(row.List_Prob[r].begin(), row.List_Prob[r].end(), 0);
    // The total is stored apart from the row, and clearing the weights does not change it, so it
    // is set to 0 by hand.
    row.total[r] = 0;
    At(3, 3)->GenPanel(PanelType::S_Tree, 1, 0, "");
    At(3, 3)->PanelBrust(nullptr);
    // With nothing to draw from, the tree must still leave a usable piece, plain and with a
    // colour.
    ASSERT_TRUE(At(3, 3)->m_Item);
    EXPECT_EQ(At(3, 3)->m_Item->m_ItemType, ItemType::Normal);
    EXPECT_NE(At(3, 3)->m_Item->m_Color, ColorType::None);
}

}  // namespace
