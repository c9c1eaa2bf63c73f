/*
 * Starts single abilities and shots directly on the manager, runs the clock and checks which cells
 * the fake host saw burst, in which order and on which frame. WaitFrames turns the manager's
 * delays into expected frames, and Shots turns the host's record into cells with frames counted
 * from the start. On this board x grows to the right and y grows downwards. The host's record
 * keeps growing within a test, so a test with several rows clears it before each of them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "AbilityFixture.h"
#include "board/panels/S_TreePanel.h"

namespace {

// Frames a game-time wait of `seconds` lasts on the fixed 1/60 step: it ends on the first
// frame at or past its deadline.
int WaitFrames(float seconds) {
    // The small slack absorbs float rounding: 0.1f is slightly more than 0.1, so without it the 6
    // frames of 0.1 s would be counted as 7.
    int frames = 0;
    while (static_cast<double>(frames) / 60.0 < static_cast<double>(seconds) - 1e-6) ++frames;
    return frames;
}

// The pause between two rings of a bomb and between two cells of a shot.
constexpr float kStep = AbilityManager::SerialBrustDelay;

using SingleBurstTest = AbilityFixture;

TEST_F(SingleBurstTest, BombBurstsRingsAfterItsFuseAndCompletesWithTheFirstRing) {
    struct Case {
        Cell at;
        int range;
        std::vector<std::size_t> ringSizes;
    };
    // At the edge cell (8,4) the square of range 2 covers 3 columns by 5 rows, 15 cells; less the
    // inner 2 by 3 block this leaves 9 for the second ring. The inner block without the bomb
    // itself is the first ring of 5.
    const std::vector<Case> cases = {
        {{0, 0}, 1, {3}},      // corner: the board cuts the ring
        {{4, 4}, 1, {8}},      // middle
        {{4, 4}, 2, {8, 16}},  // two rings, one step apart
        {{8, 4}, 2, {5, 9}},   // edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.first << "," << c.at.second << " r" << c.range);
        host.bursts.clear();
        int completedAt = -1;
        Board* bomb = At(c.at.first, c.at.second);
        Item* item = Put(c.at.first, c.at.second, ItemType::Bomb);
        const int start = Now();
        abilities->Ability_Bomb(bomb, item, c.range, [&] { completedAt = Now(); });
        RunFor(2.0f);

        const int fuse = start + WaitFrames(AbilityManager::kBombFuse);
        // Completion comes with the first ring, not the last: with range 2 the outer ring bursts
        // one step after the callback.
        EXPECT_EQ(completedAt, fuse);
        std::size_t seen = 0;
        int ringFrame = fuse;
        for (std::size_t r = 0; r < c.ringSizes.size(); ++r) {
            // Stops the test if there are too few bursts, since the loop below indexes the record
            // directly.
            ASSERT_LE(seen + c.ringSizes[r], host.bursts.size());
            // Takes the next slice of the record as one ring. This relies on the rings being
            // recorded from the inside out; the order within a ring is free.
            for (std::size_t i = seen; i < seen + c.ringSizes[r]; ++i) {
                const BurstCall& call = host.bursts[i];
                EXPECT_EQ(call.frame, ringFrame);
                EXPECT_TRUE(call.rangebrust);
                EXPECT_FALSE(call.comboscore);
                // The larger of the two offsets is the ring number, as rings are square: (6,3)
                // seen from (4,4) has offsets 2 and 1 and lies in ring 2.
                const int dist = std::max(std::abs(call.cell.first - c.at.first),
                                          std::abs(call.cell.second - c.at.second));
                EXPECT_EQ(dist, static_cast<int>(r) + 1);
            }
            seen += c.ringSizes[r];
            ringFrame += WaitFrames(kStep);
        }
        EXPECT_EQ(host.bursts.size(), seen);
    }
}

TEST_F(SingleBurstTest, BombFromJamCellSpreadsJamOverEveryBurstCell) {
    Board* bomb = At(4, 4);
    Item* item = Put(4, 4, ItemType::Bomb);
    bomb->m_IsJamBoard = true;
    abilities->Ability_Bomb(bomb, item, 1, nullptr);
    RunFor(1.0f);
    const std::vector<Cell> burst = host.BurstCells();
    // Compared as sets, because only the cells matter here and not their order. The bomb's own
    // cell is in neither, which gives 8 and not 9.
    EXPECT_EQ(std::set<Cell>(burst.begin(), burst.end()), host.jam);
    EXPECT_EQ(host.jam.size(), 8u);
}

// Each shot cell as (x, y, frame offset from the start).
struct ShotCell {
    int x, y, frame;
    // Compares cell and frame together, so comparing two vectors of shots also checks their order.
    bool operator==(const ShotCell&) const = default;
};

std::vector<ShotCell> Shots(const FakeHost& host, int start) {
    std::vector<ShotCell> out;
    for (const BurstCall& call : host.bursts)
        out.push_back({call.cell.first, call.cell.second, call.frame - start});
    return out;
}

TEST_F(SingleBurstTest, LineInFirstColumnShootsOnlyRightOneCellPerStep) {
    Put(0, 3, ItemType::Line_X);
    const int start = Now();
    abilities->Ability_LineX(At(0, 3), ColorType::RED);
    RunFor(1.0f);
    std::vector<ShotCell> expected;
    // The neighbour is hit in the starting frame, so cell (1 + i, 3) comes i steps later and (8,3)
    // after seven steps.
    for (int i = 0; i < 8; ++i) expected.push_back({1 + i, 3, i * WaitFrames(kStep)});
    EXPECT_EQ(Shots(host, start), expected);
}

TEST_F(SingleBurstTest, LineYShootsUpThenDownInTheSameFrame) {
    const int start = Now();
    abilities->Ability_LineY(At(2, 7), ColorType::RED);
    RunFor(1.0f);
    const std::vector<ShotCell> shots = Shots(host, start);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[0], (ShotCell{2, 6, 0}));
    EXPECT_EQ(shots[1], (ShotCell{2, 8, 0}));
    // From y = 7 there are seven cells above and one below, so the downward shot ends after its
    // first cell while the upward one goes on.
    EXPECT_EQ(shots.size(), 8u);
    for (const ShotCell& s : shots) EXPECT_EQ(s.x, 2);
}

TEST_F(SingleBurstTest, ShotStopsAtSpiralPieceAndAtItemTree) {
    struct Case {
        const char* name;
        // Puts the obstacle on the cell it is given.
        void (*block)(Board&);
    };
    const std::vector<Case> cases = {
        {"spiral",
         [](Board& bd) { bd.GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false); }},
        {"item tree", [](Board& bd) { bd.GenPanel(PanelType::S_Tree, 1, 0, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bursts.clear();
        // Removes the obstacle of the row before, which would otherwise still be on the cell next
        // to the start.
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        c.block(*At(5, 2));
        abilities->Ability_LineX(At(4, 2), ColorType::RED);
        RunFor(1.0f);
        std::vector<Cell> right;
        std::vector<Cell> left;
        // Splits the bursts by side of the start column. The obstacle's own cell is still burst
        // but nothing behind it, and the shot to the left is not affected.
        for (const Cell& cell : host.BurstCells()) (cell.first > 4 ? right : left).push_back(cell);
        EXPECT_EQ(right, (std::vector<Cell>{{5, 2}}));
        EXPECT_EQ(left, (std::vector<Cell>{{3, 2}, {2, 2}, {1, 2}, {0, 2}}));
    }
}

TEST_F(SingleBurstTest, ShotFromJamCellLaysJamUntilFirstCellThatRefusesIt) {
    At(0, 0)->m_IsJamBoard = true;
    // The two refusals differ: (2,0) is passed over and jam goes on to (3,0), while (4,0) ends the
    // jam for the rest of the shot. The bursts themselves run on over all 8 cells.
    host.neverJam = {{2, 0}};
    host.noJam = {{4, 0}};
    abilities->Ability_LineX(At(0, 0), ColorType::RED);
    RunFor(1.0f);
    EXPECT_EQ(host.BurstCells().size(), 8u);
    EXPECT_EQ(host.jam, (std::set<Cell>{{1, 0}, {3, 0}}));
}

TEST_F(SingleBurstTest, CrossClearsFourDiagonalsOutwardsOneStepAtATime) {
    const int start = Now();
    abilities->Ability_Cross(At(4, 4), ColorType::GREEN);
    RunFor(1.0f);
    const std::vector<ShotCell> shots = Shots(host, start);
    ASSERT_EQ(shots.size(), 16u);
    // First step: the four diagonal neighbours in the order TL, TR, BL, BR.
    EXPECT_EQ(std::vector<ShotCell>(shots.begin(), shots.begin() + 4),
              (std::vector<ShotCell>{{3, 3, 0}, {5, 3, 0}, {3, 5, 0}, {5, 5, 0}}));
    // On a diagonal both offsets are equal, and that distance sets the time: the neighbours at
    // distance 1 burst at once, the corners at distance 4 three steps later.
    for (const ShotCell& s : shots) {
        const int dist = std::abs(s.x - 4);
        EXPECT_EQ(std::abs(s.y - 4), dist) << s.x << "," << s.y;
        EXPECT_EQ(s.frame, (dist - 1) * WaitFrames(kStep));
    }
}

TEST_F(SingleBurstTest, CrossInCornerHasOneDiagonal) {
    abilities->Ability_Cross(At(0, 8), ColorType::GREEN);
    RunFor(1.0f);
    std::vector<Cell> expected;
    // From the bottom left corner only the way up and right stays on the board, from (1,7) to
    // (8,0).
    for (int i = 1; i <= 8; ++i) expected.push_back({i, 8 - i});
    EXPECT_EQ(host.BurstCells(), expected);
}

TEST_F(SingleBurstTest, BigShotShortensOnlyItsFirstStep) {
    struct Case {
        SQR_DIR dir;
        // Wait between the start cell and the second one; it depends on whether the direction is
        // straight or diagonal.
        float first;
    };
    for (const Case& c : {Case{SQR_DIR::RIGHT, AbilityManager::kBigShotStraightFirst},
                          Case{SQR_DIR::BOTTOMRIGHT, AbilityManager::kBigShotDiagonalFirst}}) {
        host.bursts.clear();
        const int start = Now();
        abilities->StartCoroutine(abilities->BigShot_Dir(At(0, 0), c.dir, false));
        RunFor(1.0f);
        const std::vector<ShotCell> shots = Shots(host, start);
        ASSERT_EQ(shots.size(), 9u);  // the start cell and all beyond it
        EXPECT_EQ(shots[0].frame, 0);
        EXPECT_EQ(shots[1].frame, WaitFrames(c.first));
        // From the third cell on the normal step applies again, so the short first wait is not
        // repeated.
        EXPECT_EQ(shots[2].frame, WaitFrames(c.first) + WaitFrames(kStep));
    }
}

TEST_F(SingleBurstTest, ShotFromOutsideTheBoardDoesNothing) {
    // A null start cell is allowed here and must end the shot without a burst.
    abilities->StartCoroutine(abilities->Shot_Dir(nullptr, SQR_DIR::LEFT, true));
    RunFor(0.5f);
    EXPECT_TRUE(host.bursts.empty());
}

TEST_F(SingleBurstTest, ShakeMovesEverySpriteBySameOffsetForSixFramesThenResets) {
    std::vector<engine::GameObject*> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(engine::GameObject::Create("sprite"));
        // The host keeps plain pointers to the transforms, so the sprites have to live as long as
        // the shake uses them.
        host.sprites.push_back(&sprites.back()->transform());
    }
    abilities->StartCoroutine(abilities->Co_Shake(0.02f));
    for (int frame = 0; frame < AbilityManager::kShakeFrames; ++frame) {
        // Read before the step, so the first round already expects an offset in the frame that
        // started the shake. Magnitudes are compared because the signs of x and y are left open.
        const engine::Vector3 first = sprites[0]->transform().localPosition();
        EXPECT_FLOAT_EQ(std::abs(first.x), 0.02f);
        EXPECT_FLOAT_EQ(std::abs(first.y), 0.02f);
        EXPECT_EQ(first.z, 0.0f);
        for (engine::GameObject* s : sprites) EXPECT_EQ(s->transform().localPosition(), first);
        Steps(1);
    }
    for (engine::GameObject* s : sprites)
        EXPECT_EQ(s->transform().localPosition(), engine::Vector3{});
}

}  // namespace
