/*
 * Covers how a butterfly picks its target and what happens when it lands. The selection tests ask
 * which cells serve a goal and which goal comes first, on boards where the answer is a small known
 * set. The flight tests launch from a cell, look up the flying object by name and read the host's
 * bursts: landing comes 60 frames after the launch, and a carried line or bomb spreads from there.
 * The bursting flags tie both halves together, since a launch sets them on its target and
 * selection passes over cells that carry them.
 */
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "AbilityFixture.h"

namespace {

using ButterflyTest = AbilityFixture;

// Drops order and repeats, so the tests compare which cells came back and not how often.
std::set<Cell> CellSet(const std::vector<Board*>& cells) {
    std::set<Cell> out;
    for (const Board* bd : cells) out.insert({bd->X, bd->Y});
    return out;
}

// Calls the selection for one goal kind directly, with no priorities or draws involved. Where a
// case sets up more than the expected cell, the extra cells show what the goal must leave out.
TEST_F(ButterflyTest, GoalKindsSelectTheirCells) {
    struct Case {
        MissionKind kind;
        std::function<void(ButterflyTest&)> setup;
        std::set<Cell> expected;
    };
    const std::vector<Case> cases = {
        {MissionKind::Red,
         [](ButterflyTest& t) {
             t.Put(1, 1, ItemType::Normal, ColorType::RED);
             t.Put(2, 1, ItemType::Normal, ColorType::BLUE);
             t.Put(3, 1, ItemType::Line_X, ColorType::RED);  // special, not an ordinary piece
             t.Put(4, 1, ItemType::Normal, ColorType::RED);
             t.At(4, 1)->m_ItemBrusting = true;  // already bursting
         },
         {{1, 1}}},
        {MissionKind::Spiral,
         [](ButterflyTest& t) {
             t.Put(5, 5, ItemType::Spiral, ColorType::None);
             // A decoy: an ordinary piece does not serve a spiral goal.
             t.Put(6, 5, ItemType::Normal, ColorType::RED);
         },
         {{5, 5}}},
        {MissionKind::Bottle,
         [](ButterflyTest& t) { t.Put(0, 8, ItemType::Key, ColorType::None); },
         {{0, 8}}},
        {MissionKind::Bread,
         [](ButterflyTest& t) {
             t.At(2, 2)->GenPanel(PanelType::Bread_Block, 1, 0, "");
             t.At(3, 2)->GenPanel(PanelType::Bread_Block, 1, 0, "");
             // A panel that is already bursting is left out, so the second bread is no target.
             t.At(3, 2)->m_PanelBrusting = true;
         },
         {{2, 2}}},
        {MissionKind::Stele,
         [](ButterflyTest& t) {
             t.At(1, 0)->GenPanel(PanelType::Stele, 1, t.At(1, 0)->Index(), "");
             // The cover is what makes (1, 0) a target; the bare stele at (2, 0) is passed over.
             t.At(1, 0)->GenPanel(PanelType::Stele_Hide, 1, 0, "");
             t.At(2, 0)->GenPanel(PanelType::Stele, 1, t.At(2, 0)->Index(), "");  // uncovered
         },
         {{1, 0}}},
        {MissionKind::Jam,
         [](ButterflyTest& t) {
             // A jam goal looks for cells that have no jam yet. Jam goes everywhere first, so only
             // the two cells cleared below could qualify, and the bursting one drops out.
             for (Board* bd : t.mgr->m_ListBoard) bd->m_IsJamBoard = true;
             t.At(7, 7)->m_IsJamBoard = false;
             t.At(8, 8)->m_IsJamBoard = false;
             t.At(8, 8)->m_ItemBrusting = true;
         },
         {{7, 7}}},
        {MissionKind::StrawberryCake,
         [](ButterflyTest& t) {
             // The food piece itself is not what this goal selects; the green ordinary piece at
             // (4, 5) is.
             t.Put(4, 4, ItemType::Misson_Food1, ColorType::None);
             t.Put(4, 5, ItemType::Normal, ColorType::GREEN);
         },
         {{4, 5}}},
        {MissionKind::Donut,
         [](ButterflyTest& t) { t.Put(2, 6, ItemType::Donut, ColorType::None); },
         {{2, 6}}},
        {MissionKind::TimeBomb,
         [](ButterflyTest& t) { t.Put(3, 6, ItemType::TimeBomb, ColorType::RED); },
         {{3, 6}}},
        {MissionKind::Bear,
         [](ButterflyTest& t) { t.Put(4, 6, ItemType::JellyBear, ColorType::None); },
         {{4, 6}}},
        {MissionKind::LollyCage,
         [](ButterflyTest& t) { t.At(5, 6)->GenPanel(PanelType::Lolly_Cage, 1, 0, ""); },
         {{5, 6}}},
        {MissionKind::IceCage,
         [](ButterflyTest& t) { t.At(6, 6)->GenPanel(PanelType::Ice_Cage, 1, 0, ""); },
         {{6, 6}}},
        {MissionKind::Cracker,
         [](ButterflyTest& t) { t.At(7, 6)->GenPanel(PanelType::Cracker, 1, 0, ""); },
         {{7, 6}}},
        {MissionKind::S_Tree,
         [](ButterflyTest& t) { t.At(8, 6)->GenPanel(PanelType::S_Tree, 1, 0, ""); },
         {{8, 6}}},
        {MissionKind::IceCream,
         [](ButterflyTest& t) { t.At(0, 7)->GenPanel(PanelType::IceCream_Block, 1, 0, ""); },
         {{0, 7}}},
        {MissionKind::Wafer,
         [](ButterflyTest& t) {
             t.At(1, 7)->GenPanel(PanelType::Wafer_floor, 1, 0, "");
             t.At(2, 7)->GenPanel(PanelType::Wafer_floor, 1, 0, "");
             t.At(2, 7)->GenPanel(PanelType::Fixed_Block, 1, 0, "");  // covered: cannot be hit
         },
         {{1, 7}}},
        {MissionKind::EnemyJam,
         [](ButterflyTest& t) {
             // As with jam, the goal wants cells the panel has not reached: all cells get it, and
             // the one that loses it again is the target.
             for (Board* bd : t.mgr->m_ListBoard) bd->GenPanel(PanelType::EnemyJam, 1, 0, "");
             t.At(3, 7)->PanelDestroy(PanelType::EnemyJam);
         },
         {{3, 7}}},
        {MissionKind::Line, [](ButterflyTest& t) { t.FillNormal(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Clears what the case before put down; leftover pieces or panels would otherwise join the
        // next list.
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        c.setup(*this);
        std::vector<Board*> list;
        abilities->GetMissionTargetBoards(c.kind, list);
        // An empty expected set is a check as well: a Line goal selects nothing even on a board
        // full of ordinary pieces.
        EXPECT_EQ(CellSet(list), c.expected);
    }
}

// Candidates for several goals lie on the board together, so the goal list and the start cell
// alone decide which one is taken.
TEST_F(ButterflyTest, TargetChoiceFollowsGoalPriority) {
    struct Case {
        const char* name;
        std::vector<MissionInfo> goals;
        bool startOnJam;
        bool coveredStele;
        Cell expected;
    };
    // `count` is what the goal still needs; 0 makes it a finished goal that stays in the list.
    auto goal = [](MissionKind kind, int count) {
        MissionInfo info;
        info.kind = kind;
        info.count = count;
        return info;
    };
    // Red piece at (1,1), key at (2,2), wafer at (3,3), stele at (4,4) (covered or not), one
    // free cell of jam at (5,5), every other cell jam.
    const std::vector<Case> cases = {
        {"done stele goal skips wafer and goes on with the other goals",
         {goal(MissionKind::Stele, 0), goal(MissionKind::Wafer, 2), goal(MissionKind::Red, 3)},
         false,
         false,
         {1, 1}},
        {"stele goal wins over a jam start", {goal(MissionKind::Stele, 1)}, true, true, {4, 4}},
        {"open wafer goal",
         {goal(MissionKind::Wafer, 1), goal(MissionKind::Red, 3)},
         false,
         true,
         {3, 3}},
        {"jam start looks for cells jam can cover",
         {goal(MissionKind::Jam, 5)},
         true,
         true,
         {5, 5}},
        {"no bottle goal: keys first", {goal(MissionKind::Red, 0)}, false, true, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        for (Board* bd : mgr->m_ListBoard) bd->m_IsJamBoard = true;
        At(5, 5)->m_IsJamBoard = false;
        Put(1, 1, ItemType::Normal, ColorType::RED);
        Put(2, 2, ItemType::Key, ColorType::None);
        At(3, 3)->GenPanel(PanelType::Wafer_floor, 1, 0, "");
        At(4, 4)->GenPanel(PanelType::Stele, 1, At(4, 4)->Index(), "");
        // Only the first case leaves the stele bare. Its stele goal is at 0 and its wafer goal
        // still needs 2, yet the pick is the red piece at (1, 1) and not the wafer at (3, 3).
        if (c.coveredStele) At(4, 4)->GenPanel(PanelType::Stele_Hide, 1, 0, "");
        host.goals = c.goals;
        // The choice can be random among equal cells, so one draw could hit the expected cell by
        // luck; five make a stray candidate likelier to show.
        for (int draw = 0; draw < 5; ++draw) {
            Board* target = abilities->GetFlyTargetBoard(c.startOnJam);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(Cell(target->X, target->Y), c.expected);
        }
    }
}

// No cell here has jam, so following the goal could lead to any of the 81 cells. From a start
// without jam the goal is passed over, and the choice falls to the one piece that can burst, at
// (6, 6).
TEST_F(ButterflyTest, JamGoalIsNotSoughtFromCellWithoutJam) {
    MissionInfo jamGoal;
    jamGoal.kind = MissionKind::Jam;
    jamGoal.count = 5;
    host.goals = {jamGoal};
    Put(6, 6, ItemType::Normal, ColorType::BLUE);
    Board* target = abilities->GetFlyTargetBoard(false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Cell(target->X, target->Y), Cell(6, 6));
}

// A bottle goal counted down to 0 is not the same as having none: without one, keys are taken
// first, while here the key is merely one of two pieces that can burst.
TEST_F(ButterflyTest, CountedDownBottleGoalSkipsKeys) {
    MissionInfo bottle;
    bottle.kind = MissionKind::Bottle;
    bottle.count = 0;
    host.goals = {bottle};
    Put(2, 2, ItemType::Key, ColorType::None);
    Put(6, 6, ItemType::Normal, ColorType::BLUE);
    std::set<Cell> seen;
    // Enough draws for both cells to turn up; if they are equally likely, missing one in 40 draws
    // has a chance of 2 * 0.5^40.
    for (int i = 0; i < 40; ++i) {
        Board* target = abilities->GetFlyTargetBoard(false);
        ASSERT_NE(target, nullptr);
        seen.insert({target->X, target->Y});
    }
    // Both pieces can burst; the key has no priority any more.
    EXPECT_EQ(seen, (std::set<Cell>{{2, 2}, {6, 6}}));
}

// On an empty board without goals or jam no cell qualifies, so the launch must end without a
// flying object and without a burst.
TEST_F(ButterflyTest, NothingToHitMeansNoFlight) {
    abilities->Ability_Butterfly(At(4, 4), ColorType::RED, ItemType::None);
    RunFor(2.0f);
    EXPECT_EQ(engine::GameObject::Find("ButterFly"), nullptr);
    EXPECT_TRUE(host.bursts.empty());
}

TEST_F(ButterflyTest, FlightReservesTargetAndLandsAfterOneSecond) {
    Put(8, 4, ItemType::Normal, ColorType::BLUE);
    const int start = Now();
    abilities->Ability_Butterfly(At(0, 4), ColorType::RED, ItemType::None);
    Board* target = At(8, 4);
    // The flags are set by the launch itself, before a frame has run. They keep other flights off
    // the cell until the landing, which has to clear all three again, as checked at the end.
    EXPECT_TRUE(target->m_ItemBrusting && target->m_PanelBrusting && target->m_DropAnim);
    engine::GameObject* bf = engine::GameObject::Find("ButterFly");
    ASSERT_NE(bf, nullptr);
    // Flying right: mirrored.
    EXPECT_FLOAT_EQ(bf->transform().localScale().x, -AbilityManager::kFlightStartScale);
    // 90 frames, 30 more than the flight takes, so that a second burst would be caught too.
    RunFor(1.5f);
    ASSERT_EQ(host.bursts.size(), 1u);
    EXPECT_EQ(host.bursts[0].cell, Cell(8, 4));
    EXPECT_EQ(host.bursts[0].frame - start, 60);
    EXPECT_FALSE(host.bursts[0].rangebrust);
    EXPECT_TRUE(host.bursts[0].comboscore);
    EXPECT_FALSE(target->m_ItemBrusting || target->m_PanelBrusting || target->m_DropAnim);
    EXPECT_EQ(engine::GameObject::Find("ButterFly"), nullptr);
}

// The flight above in reverse, from (8, 4) to (0, 4): the x scale keeps its positive sign.
TEST_F(ButterflyTest, FlightToTheLeftIsNotMirrored) {
    Put(0, 4, ItemType::Normal, ColorType::BLUE);
    abilities->Ability_Butterfly(At(8, 4), ColorType::RED, ItemType::None);
    engine::GameObject* bf = engine::GameObject::Find("ButterFly");
    ASSERT_NE(bf, nullptr);
    EXPECT_GT(bf->transform().localScale().x, 0.0f);
}

// Start and target coincide, so the direction has zero length. Dividing by that length would give
// NaN, which would then spread into the position and the scale; both are checked in each of the
// first frames.
TEST_F(ButterflyTest, FlightOntoItsOwnCellStaysFiniteAndLands) {
    // The only piece that can burst is on the start cell: the flight has no direction.
    Put(3, 3, ItemType::Normal, ColorType::BLUE);
    const int start = Now();
    abilities->Ability_Butterfly(At(3, 3), ColorType::PURPLE, ItemType::None);
    engine::GameObject* bf = engine::GameObject::Find("ButterFly");
    ASSERT_NE(bf, nullptr);
    // 30 frames are half of the 60-frame flight, so the object behind `bf` is still in the air for
    // each look.
    for (int frame = 0; frame < 30; ++frame) {
        Steps(1);
        const engine::Vector3 pos = bf->transform().position();
        const engine::Vector3 scale = bf->transform().localScale();
        ASSERT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z));
        ASSERT_TRUE(std::isfinite(scale.x));
        EXPECT_FLOAT_EQ(pos.x, At(3, 3)->GetBoardPos().x);
        EXPECT_FLOAT_EQ(pos.y, At(3, 3)->GetBoardPos().y);
    }
    // 30 + 60 = 90 frames since the launch, past the landing at 60.
    RunFor(1.0f);
    ASSERT_EQ(host.bursts.size(), 1u);
    EXPECT_EQ(host.bursts[0].cell, Cell(3, 3));
    EXPECT_EQ(host.bursts[0].frame - start, 60);
}

// A line from (4, 4) has 4 cells on either side and moves one cell in 3 frames: 8 bursts plus the
// landing, the last at 60 + 3 * 4 = 72. Line_C runs both ways at once, so it has 16 plus 1 bursts
// and the same last frame. The bomb waits 36 frames after the landing and bursts its 9 cells
// together at 96.
TEST_F(ButterflyTest, CarriedAbilityFiresAtTheTarget) {
    struct Case {
        ItemType carry;
        int cellsBurst;  // landing burst included
        int lastFrame;   // from the launch
    };
    // Target in the middle of an empty board: the carried line or cross has nothing to stop it.
    const std::vector<Case> cases = {
        {ItemType::Line_X, 1 + 8, 60 + 3 * 4},
        {ItemType::Line_Y, 1 + 8, 60 + 3 * 4},
        {ItemType::Line_C, 1 + 16, 60 + 3 * 4},
        {ItemType::Bomb, 1 + 8, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.carry));
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        host.bursts.clear();
        // The one piece on the board, which fixes the target at the centre whatever the draw.
        Put(4, 4, ItemType::Normal, ColorType::BLUE);
        const int start = Now();
        abilities->Ability_Butterfly(At(0, 0), ColorType::RED, c.carry);
        // 150 frames, well past the latest expected burst at 96.
        RunFor(2.5f);
        ASSERT_EQ(static_cast<int>(host.bursts.size()), c.cellsBurst);
        EXPECT_EQ(host.bursts.back().frame - start, c.lastFrame);
        if (c.carry == ItemType::Bomb) {
            // Target and its eight neighbours go in one frame, 1.6 s after the launch.
            for (const BurstCall& call : host.bursts) EXPECT_EQ(call.frame - start, 96);
            // The blast has to lift the reservation as well, or the cell would be passed over by
            // later flights.
            EXPECT_FALSE(At(4, 4)->m_ItemBrusting);
        } else {
            // With a line the landing burst comes first, and the line then runs outwards from that
            // cell.
            EXPECT_EQ(host.bursts.front().cell, Cell(4, 4));
            EXPECT_EQ(host.bursts.front().frame - start, 60);
        }
    }
}

// The board holds no piece, so a start without jam would find no target. The jam under the start
// cell makes cells without jam eligible, and the test leaves open which one is taken.
TEST_F(ButterflyTest, FlightFromJamCellLaysJamOnTargetAtLanding) {
    At(0, 0)->m_IsJamBoard = true;
    abilities->Ability_Butterfly(At(0, 0), ColorType::RED, ItemType::None);
    // Choosing the target must not lay jam yet; that waits for the landing.
    EXPECT_TRUE(host.jam.empty());
    RunFor(1.2f);
    ASSERT_EQ(host.bursts.size(), 1u);
    // Compared with the recorded burst and not a fixed cell, since the target is a matter of
    // choice here.
    EXPECT_EQ(host.jam, (std::set<Cell>{host.bursts[0].cell}));
}

TEST_F(ButterflyTest, ThreeFlightsStartedTogetherTakeDifferentTargets) {
    Item* a = Put(0, 0, ItemType::Butterfly, ColorType::RED);
    Item* b = Put(1, 0, ItemType::Butterfly, ColorType::GREEN);
    for (Cell cell : {Cell{5, 5}, Cell{6, 6}, Cell{7, 7}})
        Put(cell.first, cell.second, ItemType::Normal);
    // The swapped butterflies are themselves bursting, so they are no targets.
    At(0, 0)->m_ItemBrusting = true;
    At(1, 0)->m_ItemBrusting = true;
    // These statics hold the swapped pair; the fixture's TearDown resets them, so the test need
    // not.
    Item::Swap_A = a;
    Item::Swap_B = b;
    abilities->Ability_ButterflyButterfly(At(0, 0), ColorType::RED);
    // Both partner calls come with the launch, before a frame has run.
    EXPECT_EQ(host.partners.size(), 2u);
    RunFor(1.2f);
    const std::vector<Cell> cells = host.BurstCells();
    // Three targets for three flights: each launch has to see the cells reserved by the ones
    // before it, or two flights could share a cell and leave another out of the set.
    EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()), (std::set<Cell>{{5, 5}, {6, 6}, {7, 7}}));
}

// The cake covers 2x2 cells, one panel on each, with Cake_A at (5, 0) as its head.
TEST_F(ButterflyTest, CakeCountsOnceThroughItsHeadAndSkipsEatenParts) {
    At(5, 0)->GenPanel(PanelType::Cake_A, 3, 0, "");
    At(6, 0)->GenPanel(PanelType::Cake_B, 3, 0, "");
    At(5, 1)->GenPanel(PanelType::Cake_C, 3, 0, "");
    At(6, 1)->GenPanel(PanelType::Cake_D, 3, 0, "");
    ASSERT_TRUE(At(6, 1)->m_IsCakeBoard);
    // A defence below 0 marks this part as eaten, so (6, 0) must not be offered any more.
    At(6, 0)->GetPanel(PanelType::Cake_B)->Defence = -1;

    std::vector<Board*> remain;
    // Asked of the head's cell, the call gathers the cells of the parts that remain.
    abilities->GetRemainCakeBoard(At(5, 0), remain);
    EXPECT_EQ(CellSet(remain), (std::set<Cell>{{5, 0}, {5, 1}, {6, 1}}));

    std::set<Cell> seen;
    // Repeated draws show that each remaining part can be picked and that the eaten one does not
    // turn up.
    for (int i = 0; i < 40; ++i) {
        Board* target = abilities->GetFlyTargetBoard(false);
        ASSERT_NE(target, nullptr);
        seen.insert({target->X, target->Y});
    }
    EXPECT_EQ(seen, (std::set<Cell>{{5, 0}, {5, 1}, {6, 1}}));
}

}  // namespace
