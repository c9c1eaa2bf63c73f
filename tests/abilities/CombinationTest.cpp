/*
 * Plays pairs of special pieces on the fixture's board and checks which cells burst, on which
 * frame, and how long mgr->SpecialEffect stays set. A test puts two pieces down, leaves them in
 * the statics Item::Swap_A and Item::Swap_B, calls the combination on abilities, steps the clock
 * and reads what the fake host recorded. The statics have to be filled before the call, because
 * they are what names the pair. The last test uses a real BoardAbilityHost instead and looks at
 * the flying object.
 */
#include <cstdlib>
#include <set>
#include <vector>

#include "AbilityFixture.h"
#include "abilities/BoardAbilityHost.h"
#include "abilities/effects/EffectManager.h"
#include "engine/view/SpriteRenderer.h"

namespace {

class CombinationTest : public AbilityFixture {
protected:
    // A pressed at `a`, swiped onto `b`.
    void Swap(Cell a, ItemType typeA, Cell b, ItemType typeB) {
        // Ability_LineLine and Ability_CrossLine take no arguments, so the pair reaches them
        // through these statics. A later Swap overwrites both, even while an earlier combination
        // is still running.
        Item::Swap_A = Put(a.first, a.second, typeA, ColorType::RED);
        Item::Swap_B = Put(b.first, b.second, typeB, ColorType::YELLOW);
    }
    // A cell crossed by several shots is recorded more than once; the set folds those repeats
    // together and drops the order. Tests that care about frames read host.bursts directly.
    std::set<Cell> BurstSet() const {
        const std::vector<Cell> cells = host.BurstCells();
        return {cells.begin(), cells.end()};
    }
};

TEST_F(CombinationTest, FirstEndingBombCombinationReleasesTheHoldForAll) {
    Swap({4, 4}, ItemType::Bomb, {5, 4}, ItemType::Line_X);
    const int start = Now();
    abilities->Ability_BombLine(ColorType::RED, nullptr);
    EXPECT_TRUE(mgr->SpecialEffect);
    Steps(30);
    Swap({1, 7}, ItemType::Bomb, {2, 7}, ItemType::Line_C);
    abilities->Ability_BombCross(ColorType::RED, nullptr);

    // 0.4 + 1.04 + 0.5 s after the first start: 24 + 63 + 30 frames.
    const int firstEnd = start + 24 + 63 + 30;
    // The loop leaves at frame 116 with the flag still set, so the single step after it must be
    // the one that clears it, on frame 117.
    while (Now() < firstEnd - 1) {
        Steps(1);
        ASSERT_TRUE(mgr->SpecialEffect) << "frame " << Now() - start;
    }
    Steps(1);
    EXPECT_FALSE(mgr->SpecialEffect);
    const std::size_t burstsAtRelease = host.bursts.size();
    // The second combination started 30 frames late, so its own end is due at frame 147. This
    // second runs to frame 177 and covers it.
    RunFor(1.0f);
    // The second combination went on with its shots after the hold was gone.
    EXPECT_GT(host.bursts.size(), burstsAtRelease);
    EXPECT_FALSE(mgr->SpecialEffect);
}

TEST_F(CombinationTest, BombLineClearsThreeRowsAndColumnsThroughSecondCell) {
    Swap({4, 4}, ItemType::Bomb, {5, 4}, ItemType::Line_X);
    int completedAt = -1;
    const int start = Now();
    abilities->Ability_BombLine(ColorType::RED, [&] { completedAt = Now(); });
    RunFor(2.5f);
    // Completion comes with the first shots on frame 87, 30 frames before the hold ends.
    EXPECT_EQ(completedAt - start, 24 + 63);
    ASSERT_EQ(host.partners.size(), 2u);
    EXPECT_EQ(host.partners[0].cell, Cell(4, 4));
    EXPECT_EQ(host.partners[1].cell, Cell(5, 4));
    EXPECT_EQ(host.lastPartnerType, ItemType::None);
    std::set<Cell> expected;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // The centre is the swapped-onto cell (5,4), giving columns 4 to 6 and rows 3 to 5: 81
            // - 6 * 6 = 45 cells. The centre itself is left out because its piece ends as a
            // partner, which leaves 44.
            if ((std::abs(x - 5) <= 1 || std::abs(y - 4) <= 1) && !(x == 5 && y == 4))
                expected.insert({x, y});
        }
    }
    EXPECT_EQ(BurstSet(), expected);
}

TEST_F(CombinationTest, BombCrossClearsThreeDiagonalsEachWay) {
    // Here the bomb is the partner and the cross the pressed piece, yet the shots still centre on
    // the second cell.
    Swap({4, 4}, ItemType::Line_C, {4, 5}, ItemType::Bomb);
    abilities->Ability_BombCross(ColorType::RED, nullptr);
    RunFor(2.5f);
    std::set<Cell> expected;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // For the centre (4,5) the difference is -1 and the sum 9. Cell (0,0) has difference 0
            // and is cleared; (0,6) has difference -6 and sum 6 and stays.
            const bool diagonal = std::abs((x - y) - (4 - 5)) <= 1 || std::abs((x + y) - 9) <= 1;
            if (diagonal && !(x == 4 && y == 5)) expected.insert({x, y});
        }
    }
    EXPECT_EQ(BurstSet(), expected);
}

TEST_F(CombinationTest, LineCombinationsClearTheLinesOfSecondCell) {
    struct Case {
        ItemType a, b;
        bool diagonals;
    };
    for (const Case& c : {Case{ItemType::Line_X, ItemType::Line_Y, false},
                          Case{ItemType::Line_C, ItemType::Line_X, true},
                          Case{ItemType::Line_C, ItemType::Line_C, true}}) {
        SCOPED_TRACE(static_cast<int>(c.a) * 10 + static_cast<int>(c.b));
        // All cases share one fixture, so the floor and both records are emptied or the previous
        // case's bursts would count again.
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        host.bursts.clear();
        host.partners.clear();
        // The pieces share column 3 but not a row, so lines wrongly centred on the pressed cell
        // would clear row 2 and fail the comparison.
        Swap({3, 2}, c.a, {3, 3}, c.b);
        if (c.diagonals) {
            abilities->Ability_CrossLine();
        } else {
            abilities->Ability_LineLine();
        }
        RunFor(1.0f);
        EXPECT_EQ(host.partners.size(), 2u);
        std::set<Cell> expected;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (x == 3 && y == 3) continue;
                const bool line = x == 3 || y == 3;
                const bool diagonal = std::abs(x - 3) == std::abs(y - 3);
                if (line || (c.diagonals && diagonal)) expected.insert({x, y});
            }
        }
        EXPECT_EQ(BurstSet(), expected);
    }
}

TEST_F(CombinationTest, BombBombBurstsTwoRingsAroundSecondCell) {
    Swap({0, 0}, ItemType::Bomb, {1, 0}, ItemType::Bomb);
    int completedAt = -1;
    const int start = Now();
    abilities->Ability_BombBomb(At(0, 0), 2, [&] { completedAt = Now(); });
    RunFor(2.0f);
    EXPECT_EQ(completedAt - start, 54);
    // Only the second bomb is ended as a partner; the one on (0,0) bursts with the inner ring.
    ASSERT_EQ(host.partners.size(), 1u);
    EXPECT_EQ(host.partners[0].cell, Cell(1, 0));
    std::set<Cell> expected;
    for (int x = 0; x <= 3; ++x) {
        for (int y = 0; y <= 2; ++y) {
            if (!(x == 1 && y == 0)) expected.insert({x, y});
        }
    }
    EXPECT_EQ(BurstSet(), expected);
    for (const BurstCall& call : host.bursts) {
        // The centre lies in row 0, so the row needs no absolute value. Cell (2,1) is in the inner
        // ring and bursts on frame 54; (3,1) is two columns away and follows on frame 60.
        const bool ring1 = std::abs(call.cell.first - 1) <= 1 && call.cell.second <= 1;
        EXPECT_EQ(call.frame - start, ring1 ? 54 : 60);
    }
    EXPECT_FALSE(mgr->SpecialEffect);
}

TEST_F(CombinationTest, LineWithButterflyFliesInButterflyColourCarryingTheLine) {
    // The butterfly was pressed; the line piece's cell is burst first all the same.
    Item::Swap_A = Put(2, 2, ItemType::Butterfly, ColorType::GREEN);
    Item::Swap_B = Put(3, 2, ItemType::Line_Y, ColorType::RED);
    At(2, 2)->m_ItemBrusting = true;
    At(3, 2)->m_ItemBrusting = true;
    // This is the one piece put down outside the pair, so the flight has to end here and the
    // carried line clears column 7.
    Put(7, 7, ItemType::Normal, ColorType::BLUE);
    abilities->Ability_LineYButterfly();
    ASSERT_EQ(host.partners.size(), 2u);
    EXPECT_EQ(host.partners[0].cell, Cell(3, 2));
    EXPECT_EQ(host.partners[1].cell, Cell(2, 2));
    // The object is looked up before any time runs, while it still stands at its starting cell.
    engine::GameObject* bf = engine::GameObject::Find("ButterFly");
    ASSERT_NE(bf, nullptr);
    EXPECT_EQ(bf->transform().position().x, At(3, 2)->GetBoardPos().x);
    RunFor(1.5f);
    std::set<Cell> expected;
    for (int y = 0; y < 9; ++y) expected.insert({7, y});
    EXPECT_EQ(BurstSet(), expected);
}

TEST_F(CombinationTest, BombWithButterflyFliesInTheColourOfTheButterflyItFreed) {
    // The real cells end the butterfly at once, so its colour must be read before.
    BoardAbilityHost real;
    abilities->SetHost(&real);
    Item::Swap_A = Put(2, 2, ItemType::Butterfly, ColorType::GREEN);
    Item::Swap_B = Put(3, 2, ItemType::Bomb, ColorType::RED);
    Put(7, 7, ItemType::Normal, ColorType::BLUE);
    abilities->Ability_BombButterfly(At(3, 2));
    engine::GameObject* bf = engine::GameObject::Find("ButterFly");
    ASSERT_NE(bf, nullptr);
    // The bomb is red, so taking the colour from the wrong piece of the pair would show here.
    EXPECT_EQ(bf->GetComponent<engine::SpriteRenderer>()->color(),
              EffectManager::GetColor(ColorType::GREEN).ToColor());
}

}  // namespace
