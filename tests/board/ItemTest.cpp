/*
 * Covers what pieces share: drawing colours, sprites, scores, bursts, partner tables and live
 * counts, followed by the rainbow piece and its ability. Pieces come from GenItem on fixture
 * cells, while the fixture's appear, crazyProb and combo fields steer what they draw and score.
 * Errors logged during an ItemTest are collected, since several tests expect bad input to be
 * logged and survived. The rainbow tests register a runner that holds on to completions, so the
 * state in the middle of a burst can be examined.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "BoardFixture.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/ports/IAbilityRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

class ItemTest : public ::testing::Test, public BoardFixture {
protected:
    void SetUp() override {
        // A fixed seed makes the statistical tests below give the same counts on each run.
        engine::Random::InitState(1234);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { engine::Log::RemoveListener(listener); }

    Item* Normal(ColorType color) {
        return At(0, 0)->GenItem(ItemType::Normal, color, 0, false, false, false);
    }

    int listener = 0;
    std::vector<std::string> errors;
};

TEST_F(ItemTest, RandomColourDrawsFromAllAppearingColoursWithoutCrazyChance) {
    appear = {ColorType::RED, ColorType::GREEN, ColorType::BLUE};
    Item* item = Normal(ColorType::RED);
    std::map<ColorType, int> seen;
    // Three colours over 600 draws should come to about 200 each. The floor of 120 leaves wide
    // room for chance but still catches a colour that is hardly drawn.
    for (int i = 0; i < 600; ++i) ++seen[item->GetColorRandom(true)];
    EXPECT_EQ(seen.size(), 3u);
    for (auto [color, n] : seen) EXPECT_GT(n, 120) << static_cast<int>(color);
}

// The crazy colour in this list is BLUE, its last entry. A crazyProb of 3 lets it into the draw
// three times in ten, and only when the caller passes true.
TEST_F(ItemTest, CrazyColourIsLeftOutUnlessItsDrawSucceeds) {
    appear = {ColorType::RED, ColorType::GREEN, ColorType::BLUE};
    crazyProb = 3;
    Item* item = Normal(ColorType::RED);
    int blueWithout = 0, blueWith = 0;
    for (int i = 0; i < 600; ++i) {
        if (item->GetColorRandom(false) == ColorType::BLUE) ++blueWithout;
        if (item->GetColorRandom(true) == ColorType::BLUE) ++blueWith;
    }
    EXPECT_EQ(blueWithout, 0);
    // About 0.3 * 1/3 of the draws.
    EXPECT_GT(blueWith, 30);
    // The expected number is 600 * 0.3 / 3 = 60, so the bounds allow about half to twice that.
    EXPECT_LT(blueWith, 130);
}

// Leaving out the crazy colour would empty a list of one, so the sole entry must still be
// returned.
TEST_F(ItemTest, SingleColourWithCrazyChanceTakesTheFirstEntry) {
    appear = {ColorType::PURPLE};
    crazyProb = 5;
    EXPECT_EQ(Normal(ColorType::RED)->GetColorRandom(false), ColorType::PURPLE);
}

TEST_F(ItemTest, EmptyColourListIsLoggedAndGivesAPlayableColour) {
    appear.clear();
    Item* item = At(0, 0)->GenItem(ItemType::Normal, ColorType::Rnd, 0, false, false, false);
    // The piece must not keep Rnd as its colour, so RED stands in when there is nothing to draw
    // from.
    EXPECT_EQ(item->m_Color, ColorType::RED);
    EXPECT_FALSE(errors.empty());
}

TEST_F(ItemTest, RerollThatCannotDifferIsLoggedInsteadOfLooping) {
    struct Case {
        std::vector<ColorType> colors;
        int crazy;
        bool include;
    };
    const Case cases[] = {
        {{ColorType::RED}, 0, true},
        {{ColorType::RED, ColorType::RED}, 0, true},
        // Only the demoted colour differs and it may not be drawn.
        {{ColorType::RED, ColorType::BLUE}, 4, false},
        {{}, 0, true},
    };
    for (const Case& c : cases) {
        appear = c.colors;
        crazyProb = c.crazy;
        errors.clear();
        Item* item = Normal(ColorType::RED);
        // When no other colour can be drawn the piece keeps the one it has, here RED, and the
        // failure is logged.
        EXPECT_EQ(item->GetColorRandomOther(c.include), ColorType::RED);
        EXPECT_FALSE(errors.empty());
    }
    appear = {ColorType::RED, ColorType::BLUE};
    crazyProb = 4;
    // Passing true allows the crazy colour, and BLUE is the only one that differs from RED, so the
    // answer is certain despite the random draw.
    EXPECT_EQ(Normal(ColorType::RED)->GetColorRandomOther(true), ColorType::BLUE);
    Item* item = Normal(ColorType::BLUE);
    item->SetColorRandomOther();
    EXPECT_EQ(item->m_Color, ColorType::RED);
    // The sprite has to follow the new colour, not just the colour field.
    EXPECT_EQ(item->SpriteIndex(), 0);
}

TEST_F(ItemTest, SameSeedGivesTheSameColours) {
    auto draw = [this] {
        // Seeding inside the lambda gives both runs the same start, whatever was drawn before.
        engine::Random::InitState(77);
        std::vector<ColorType> out;
        for (int i = 0; i < 20; ++i) {
            // Twenty pieces fill rows of nine, so the last one, i = 19, lands on (1, 2). The
            // second run replaces the pieces of the first.
            out.push_back(At(i % 9, i / 9)
                              ->GenItem(ItemType::Normal, ColorType::Rnd, 0, false, false, false)
                              ->m_Color);
        }
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(ItemTest, SpriteOutsideTheListIsLoggedAndLeftUnchanged) {
    Item* donut = At(0, 0)->GenItem(ItemType::Donut, ColorType::None, 0, false, false, false);
    EXPECT_EQ(donut->SpriteIndex(), -1);
    donut->SetSprite(3);
    EXPECT_EQ(donut->SpriteIndex(), -1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Donut"), std::string::npos);
    donut->SetColor(ColorType::None);
    // Still one error: neither making the donut nor setting the colour None may log anything.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ItemTest, OrdinaryPieceScoreFollowsComboAndScoreFlag) {
    Item* item = Normal(ColorType::RED);
    const int base = item->DestoryScore;
    ASSERT_GT(base, 0);
    combo = 3;
    EXPECT_EQ(item->GetDestoryScore(false), base);
    // Passing true multiplies the base by the combo of 3, passing false ignores the combo.
    // Clearing m_BrustScore overrides both and gives 0.
    EXPECT_EQ(item->GetDestoryScore(true), 3 * base);
    item->m_BrustScore = false;
    EXPECT_EQ(item->GetDestoryScore(true), 0);
    EXPECT_EQ(item->GetDestoryScore(false), 0);
}

TEST_F(ItemTest, BurstCompletesOnceAndShowsTheColourBurstHit) {
    auto* item = static_cast<NormalItem*>(Normal(ColorType::RED));
    int completed = 0;
    item->setRainbowBurst(true);
    item->Brust([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    // Showing the effect at scale 2 uses up the rainbow mark.
    EXPECT_FALSE(item->isRainbowBurst());
    EXPECT_EQ(effectScales, std::vector<float>{2.0f});

    item->setRainbowBurst(true);
    item->m_BrustEffect = false;
    item->Brust([&] { ++completed; });
    EXPECT_EQ(completed, 2);
    // A burst with its effect switched off still completes, but it shows nothing and so leaves the
    // mark set for the next one.
    EXPECT_TRUE(item->isRainbowBurst());
    EXPECT_EQ(effectScales, std::vector<float>{2.0f});

    item->m_BrustEffect = true;
    item->Brust([&] { ++completed; });
    EXPECT_EQ(effectScales, (std::vector<float>{2.0f, 2.0f}));
    item->Brust([&] { ++completed; });
    // The third burst spent the mark, so the fourth falls back to scale 1.
    EXPECT_EQ(effectScales, (std::vector<float>{2.0f, 2.0f, 1.0f}));
}

TEST_F(ItemTest, CombineBurstRecordsThePartner) {
    Item* item = Normal(ColorType::RED);
    int completed = 0;
    item->CombineBrust(ItemType::Rainbow, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(item->m_Conbinetype, ItemType::Rainbow);
    EXPECT_EQ(item->m_CombineType, ItemType::Rainbow);
    item->CombineBrust(ItemType::None, [&] { ++completed; });
    EXPECT_EQ(item->m_Conbinetype, ItemType::None);
    // The two fields part ways here: None overwrites m_Conbinetype, while m_CombineType keeps the
    // last real partner.
    EXPECT_EQ(item->m_CombineType, ItemType::Rainbow);
}

TEST_F(ItemTest, PartnersAcceptedFollowTheCombinationTable) {
    const std::set<ItemType> lineSet = {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y};
    std::set<ItemType> anyPiece = {ItemType::Normal,  ItemType::Butterfly, ItemType::Line_X,
                                   ItemType::Line_Y,  ItemType::Line_C,    ItemType::Bomb,
                                   ItemType::Rainbow, ItemType::JellyBear, ItemType::TimeBomb,
                                   ItemType::Mystery, ItemType::Chameleon, ItemType::JellyMon,
                                   ItemType::Key};
    // The table is one-sided. Bomb accepts Line_C but Line_C does not accept Bomb, so the piece
    // asked matters. Kinds without a row must refuse every partner.
    const std::map<ItemType, std::set<ItemType>> accepts = {
        {ItemType::Butterfly, {ItemType::Butterfly}},
        {ItemType::Line_X, lineSet},
        {ItemType::Line_Y, lineSet},
        {ItemType::Line_C,
         {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C}},
        {ItemType::Bomb,
         {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C,
          ItemType::Bomb}},
        {ItemType::Rainbow, anyPiece},
        {ItemType::Ghost, anyPiece},
    };
    // Walking the whole enum on both sides means a newly added kind is checked too and must refuse
    // all partners until it gets a row.
    for (const EnumEntry& kindEntry : EnumTable::Entries<ItemType>()) {
        const auto kind = static_cast<ItemType>(kindEntry.value);
        std::unique_ptr<Item> piece = items.CreateItem(kind);
        // Some enum values may have no piece behind them, and these are skipped.
        if (!piece) continue;
        const auto it = accepts.find(kind);
        for (const EnumEntry& partnerEntry : EnumTable::Entries<ItemType>()) {
            const auto partner = static_cast<ItemType>(partnerEntry.value);
            const bool expected = it != accepts.end() && it->second.count(partner) > 0;
            EXPECT_EQ(piece->CheckCombine(partner), expected)
                << kindEntry.name << " with " << partnerEntry.name;
        }
    }
}

TEST_F(ItemTest, LiveCountsFollowPiecesOnTheBoard) {
    // The counters are static, so the test compares against their starting values instead of
    // assuming zero.
    const int donuts = DonutItem::m_Count;
    const int food = FoodItem::m_Count;
    At(0, 0)->GenItem(ItemType::Donut, ColorType::None, 0, false, false, false);
    At(1, 0)->GenItem(ItemType::Donut, ColorType::None, 0, false, false, false);
    At(2, 0)->GenItem(ItemType::Misson_Food3, ColorType::None, 0, false, false, false);
    EXPECT_EQ(DonutItem::m_Count, donuts + 2);
    EXPECT_EQ(FoodItem::m_Count, food + 1);
    // One piece leaves by being replaced and the other by being destroyed. Both ways must lower
    // the count exactly once.
    At(0, 0)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    At(2, 0)->ItemDestroy();
    EXPECT_EQ(DonutItem::m_Count, donuts + 1);
    EXPECT_EQ(FoodItem::m_Count, food);
}

}  // namespace

namespace {

// Holds every ability it is handed until the test completes it.
class HeldAbility : public IAbilityRunner {
public:
    void RunAbility(Board& /*board*/, Item& /*item*/, ItemAction complete) override {
        held.push_back(std::move(complete));
    }
    void RunCombine(Board& /*board*/, Item& /*item*/, ItemType /*partner*/,
                    ItemAction complete) override {
        // Combinations go into the same list as single abilities, so a test sees them in the order
        // they were started.
        held.push_back(std::move(complete));
    }
    std::vector<ItemAction> held;
};

class RainbowTest : public ::testing::Test, public BoardFixture {
protected:
    void SetUp() override { test_support::RegisterForTest<IAbilityRunner>(runner); }
    HeldAbility runner;
};

TEST_F(RainbowTest, BurstKeepsTheCellClosedAndTheLookChargedUntilThePieceIsTakenAway) {
    auto* rainbow = static_cast<RainbowItem*>(
        At(3, 3)->GenItem(ItemType::Rainbow, ColorType::None, 0, false, false, false));
    EXPECT_EQ(rainbow->AnimationState(), "idle");
    EXPECT_EQ(rainbow->SpinSpeed(), rainbow->RotateSpeed);
    At(3, 3)->Brust(false, 0, true, true);
    ASSERT_EQ(runner.held.size(), 1u);
    // While the ability is held, the drop flag keeps the cell from taking part in drops, so no
    // piece can fall into a cell whose burst is unfinished.
    EXPECT_TRUE(At(3, 3)->m_DropAnim);
    EXPECT_FALSE(At(3, 3)->IsNowItemDrop());
    EXPECT_EQ(rainbow->AnimationState(), "rainbow item");
    EXPECT_TRUE(rainbow->AnimationPlaying());
    EXPECT_EQ(rainbow->SpinSpeed(), rainbow->BrustRotateSpeed);
    // Running the held completion ends the burst and the cell lets go of its piece, so the rainbow
    // pointer is not used after this call.
    runner.held.front()();
    EXPECT_FALSE(At(3, 3)->m_DropAnim);
    EXPECT_EQ(At(3, 3)->m_Item, nullptr);
}

TEST_F(RainbowTest, ThunderShowsTheChargedSprite) {
    auto* rainbow = static_cast<RainbowItem*>(
        At(3, 3)->GenItem(ItemType::Rainbow, ColorType::None, 0, false, false, false));
    EXPECT_EQ(rainbow->SpriteIndex(), 0);
    // The charged look can be switched on without any burst: the sprite moves from 0 to 1 and the
    // spin changes to the burst speed.
    rainbow->SetThunder();
    EXPECT_EQ(rainbow->SpriteIndex(), 1);
    EXPECT_EQ(rainbow->SpinSpeed(), rainbow->BrustRotateSpeed);
    rainbow->offBrustEffect();
    EXPECT_FALSE(rainbow->AnimationPlaying());
}

}  // namespace
