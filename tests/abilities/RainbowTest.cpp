/*
 * Checks what a rainbow does when combined with another piece, by reading the burst calls a fake
 * host records. SetUpPair lays out the board and remembers the red cells, Combine starts the
 * ability and notes the frame, and RunFor lets the timed steps play before the assertions.
 * SetUpPair has to run first, because Combine reads Item::Swap_A. The last test needs no board and
 * checks how many visitors share a number of targets.
 */
#include <set>
#include <vector>

#include "AbilityFixture.h"
#include "board/items/NormalItem.h"

namespace {

// A rainbow pressed on A = (4,4) and swiped onto a partner on B = (5,4), over a board of
// blue plain pieces with a few red ones.
class RainbowTest : public AbilityFixture {
protected:
    static constexpr Cell kA{4, 4};
    static constexpr Cell kB{5, 4};

    // Places the pair first, then fills the cells still empty: the first `reds` of them in board
    // order become red, the rest blue. The partner is red too but is not put in redCells, so 12
    // reds mean 13 burst cells in the tests that count them.
    void SetUpPair(ItemType partner, int reds) {
        Item::Swap_A = Put(kA.first, kA.second, ItemType::Rainbow, ColorType::None);
        Item::Swap_B = Put(kB.first, kB.second, partner, ColorType::RED);
        for (Board* bd : mgr->m_ListBoard) {
            // Keeps the pair just placed. It also means that a board used before must be reset
            // with Init first, or its old pieces would stay.
            if (bd->m_Item) continue;
            Put(bd->X, bd->Y, ItemType::Normal, reds > 0 ? ColorType::RED : ColorType::BLUE);
            if (reds > 0) {
                redCells.insert({bd->X, bd->Y});
                --reds;
            }
        }
    }
    // The callback stores frames since this call, not an absolute frame, so tests can compare
    // completedAt with a duration.
    void Combine(ItemType partner) {
        start = Now();
        abilities->RunCombine(*At(kA.first, kA.second), *Item::Swap_A, partner,
                              [this] { completedAt = Now() - start; });
    }
    std::vector<BurstCall> BurstsOf(Cell cell) const {
        std::vector<BurstCall> found;
        for (const BurstCall& call : host.bursts) {
            if (call.cell == cell) found.push_back(call);
        }
        return found;
    }

    std::set<Cell> redCells;
    int start = 0;
    // Keeps -1 until the completion callback has run.
    int completedAt = -1;
};

TEST_F(RainbowTest, WithAPlainPieceItStrikesThatColourAndEndsWithoutHittingItsOwnCell) {
    SetUpPair(ItemType::Normal, 6);
    Combine(ItemType::Normal);
    RunFor(5.0f);

    // Marked at 0.9 s (0.8 + 0.1), burst 1.9 s later; the partner is one of them.
    std::set<Cell> struck;
    for (const BurstCall& call : host.bursts) {
        // 0.8 s and 0.1 s are 48 and 6 frames. The burst is requested at frame 54 with its delay
        // as an argument, so the host records it then and not when the delay has passed at frame
        // 54 + 114 = 168.
        EXPECT_EQ(call.frame - start, 48 + 6);
        EXPECT_FLOAT_EQ(call.delay, 1.9f);
        EXPECT_FALSE(call.rangebrust);
        struck.insert(call.cell);
    }
    std::set<Cell> expected = redCells;
    expected.insert(kB);
    EXPECT_EQ(struck, expected);
    for (const Cell& cell : expected) {
        // The cast checks that the struck cell still holds a plain piece: the fake host records
        // bursts without removing pieces, so the rainbow mark can be read here.
        auto* piece = dynamic_cast<NormalItem*>(At(cell.first, cell.second)->m_Item.get());
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isRainbowBurst());
    }
    // The rainbow's cell ends through its completion at 2.7 s and is never burst again.
    EXPECT_EQ(completedAt, 48 + 6 + 108);
    EXPECT_TRUE(BurstsOf(kA).empty());
    EXPECT_TRUE(host.partners.empty());
}

TEST_F(RainbowTest, WithASpecialItTurnsThatColourIntoItsKindAndBurstsThemInTurn) {
    struct Case {
        const char* name;
        ItemType partner;
        // Kinds a converted piece may have. A line partner allows both directions, so the test
        // does not fix which one a piece gets.
        std::set<ItemType> becomes;
    };
    const Case cases[] = {
        {"Butterfly", ItemType::Butterfly, {ItemType::Butterfly}},
        {"LineX", ItemType::Line_X, {ItemType::Line_X, ItemType::Line_Y}},
        {"LineY", ItemType::Line_Y, {ItemType::Line_X, ItemType::Line_Y}},
        {"Cross", ItemType::Line_C, {ItemType::Line_C}},
        {"Bomb", ItemType::Bomb, {ItemType::Bomb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Board* bd : mgr->m_ListBoard) bd->Init(bd->X, bd->Y, *mgr->m_CSD);
        // Assigning a fresh value empties the record but keeps the object at the same address, so
        // pointers to the host stay valid.
        host = FakeHost{};
        redCells.clear();
        SetUpPair(c.partner, 12);
        Combine(c.partner);
        // The flag is already up before the first step after Combine, and has to be down again
        // once the conversion has played out.
        EXPECT_TRUE(mgr->SpecialEffect);
        RunFor(6.0f);
        EXPECT_FALSE(mgr->SpecialEffect);
        EXPECT_EQ(completedAt, 1) << "the rainbow ends one frame after the conversion starts";

        for (const Cell& cell : redCells) {
            const Item* piece = At(cell.first, cell.second)->m_Item.get();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->m_Color, ColorType::RED);
            EXPECT_EQ(c.becomes.count(piece->m_ItemType), 1u);
        }
        // The partner bursts first with its own ability, then the converted pieces 0.05 s
        // apart, all started in one frame.
        ASSERT_EQ(host.bursts.size(), redCells.size() + 1);
        EXPECT_EQ(host.bursts[0].cell, kB);
        std::set<Cell> converted;
        for (std::size_t i = 0; i < host.bursts.size(); ++i) {
            EXPECT_EQ(host.bursts[i].frame, host.bursts[0].frame);
            // The delay grows with the place in the record: 0 for the partner at index 0, 0.05 s
            // for the first converted piece and 0.6 s for the twelfth.
            EXPECT_NEAR(host.bursts[i].delay, 0.05f * static_cast<float>(i), 1e-4f);
            if (i > 0) converted.insert(host.bursts[i].cell);
        }
        EXPECT_EQ(converted, redCells);
    }
}

TEST_F(RainbowTest, ConversionOfANoTargetBoardBurstsOnlyThePartnerHalfASecondLater) {
    // With no reds to place, the rest of the board is blue and the red partner is the sole piece
    // of its colour.
    SetUpPair(ItemType::Bomb, 0);
    Combine(ItemType::Bomb);
    RunFor(2.0f);
    ASSERT_EQ(host.bursts.size(), 1u);
    EXPECT_EQ(host.bursts[0].cell, kB);
    // 0.2 s, one frame for the empty visitor, 0.3 s.
    EXPECT_NEAR(static_cast<float>(host.bursts[0].frame - start) / 60.0f, 0.5f, 3.0f / 60.0f);
}

TEST_F(RainbowTest, ConversionSkipsTargetsThatChangedBeforeTheirVisit) {
    SetUpPair(ItemType::Line_C, 30);
    Combine(ItemType::Line_C);
    // The targets are taken at 0.2 s; then some are emptied or replaced before the hops
    // reach them.
    RunFor(0.3f);
    std::vector<Cell> gone;
    std::vector<Cell> replaced;
    for (const Cell& cell : redCells) {
        // The set is ordered by x and then y, so the first three red cells are emptied and the
        // next three replaced, the same ones in each run.
        if (gone.size() < 3) {
            At(cell.first, cell.second)->m_Item.reset();
            gone.push_back(cell);
        } else if (replaced.size() < 3) {
            // A green plain piece differs from a target in colour and from a converted piece in
            // kind, so a late conversion of this cell would show in the checks below.
            Put(cell.first, cell.second, ItemType::Normal, ColorType::GREEN);
            replaced.push_back(cell);
        }
    }
    RunFor(8.0f);
    EXPECT_FALSE(mgr->SpecialEffect);
    for (const Cell& cell : gone) {
        EXPECT_EQ(At(cell.first, cell.second)->m_Item, nullptr);
        EXPECT_TRUE(BurstsOf(cell).empty());
    }
    for (const Cell& cell : replaced) {
        ASSERT_NE(At(cell.first, cell.second)->m_Item, nullptr);
        EXPECT_EQ(At(cell.first, cell.second)->m_Item->m_ItemType, ItemType::Normal);
        EXPECT_EQ(At(cell.first, cell.second)->m_Item->m_Color, ColorType::GREEN);
        EXPECT_TRUE(BurstsOf(cell).empty());
    }
    // 30 targets and the partner, less 3 emptied and 3 replaced cells, leave 25 bursts.
    EXPECT_EQ(host.bursts.size(), redCells.size() + 1 - gone.size() - replaced.size());
}

TEST_F(RainbowTest, ConversionOrderLeavesTheGameplayDrawsAlone) {
    // Bombs take no gameplay draw of their own, so the shuffle of the targets must not
    // either: it is drawn from the effects generator.
    SetUpPair(ItemType::Bomb, 20);
    // Taken after SetUpPair, so draws made while laying out the board do not count. Comparing the
    // whole state notices even a single draw.
    const engine::RandomGenerator::State before = engine::Random::GetState();
    Combine(ItemType::Bomb);
    RunFor(4.0f);
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_EQ(host.bursts.size(), redCells.size() + 1);
}

TEST(RainbowVisitorsTest, TargetsAreSharedByUpToFiveVisitorsRoundingHalvesToEven) {
    struct Case {
        int targets;
        int visitors;
    };
    // The rows fit targets / 10, rounded and held between 1 and 5: 15 gives 1.5 and so 2, 25 gives
    // 2.5 and also 2, 35 gives 3.5 and so 4. 0 is raised to 1, and 81 is cut from 8 to 5.
    const Case cases[] = {{0, 1},  {14, 1}, {15, 2}, {25, 2}, {26, 3}, {34, 3},
                          {35, 4}, {45, 4}, {46, 5}, {55, 5}, {81, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets);
        EXPECT_EQ(AbilityManager::VisitorCount(c.targets), c.visitors);
    }
}

}  // namespace
