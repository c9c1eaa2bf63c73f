/*
 * Tests the weighted random pick and the choices made from stage data for mystery pieces and tree
 * panels. Tests fill a probability row by hand, call InitTotal and then draw. The generator gets
 * the same seed before each test, so the counts can be repeated. The fixture counts logged errors,
 * because bad data leads to an empty pick or the Normal fallback and not to an exception.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/WeightedDraw.h"
#include "board/items/MysteryItem.h"
#include "board/panels/S_TreePanel.h"
#include "data/stage/MysteryData.h"
#include "data/stage/S_TreeData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

class WeightedDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(9);
        // The callback captures the fixture, so TearDown has to remove it before the object is
        // destroyed.
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    void TearDown() override { engine::Log::RemoveListener(listener); }

    int listener = 0;
    int errors = 0;
};

TEST_F(WeightedDrawTest, DrawsOnlyIndicesWithWeightInProportion) {
    const std::vector<int> weights = {0, 3, 0, 1};
    std::map<std::size_t, int> seen;
    // The weights add up to 4, so of 800 draws about 600 should give index 1 and about 200 index
    // 3. An empty pick would make value() throw and fail the test.
    for (int i = 0; i < 800; ++i) ++seen[WeightedDraw::Pick(weights, 4).value()];
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(2), 0u);
    // The bounds are loose on purpose: with the expected 200 draws of index 3 the right side is
    // 300, well below 600, but equal weights would fail.
    EXPECT_GT(seen[1], 3 * seen[3] / 2);
    EXPECT_GT(seen[3], 100);
    EXPECT_EQ(errors, 0);
}

TEST_F(WeightedDrawTest, EmptyOrInconsistentTotalsGiveNoPick) {
    struct Case {
        std::vector<int> weights;
        int total;
        bool logged;
    };
    // A total of zero or less is refused with an error, even when the weights themselves are
    // usable, as in {1, 2} with -5.
    const Case cases[] = {
        {{0, 0, 0}, 0, true},
        {{}, 0, true},
        {{1, 2}, -5, true},
        // A stored total above the weights' sum can miss every index.
        {{0, 0}, 10, false},
    };
    for (const Case& c : cases) {
        errors = 0;
        EXPECT_FALSE(WeightedDraw::Pick(c.weights, c.total).has_value()) << c.total;
        EXPECT_EQ(errors > 0, c.logged) << c.total;
    }
}

TEST_F(WeightedDrawTest, MysteryOnABeltDrawsOnlyPieceOutcomes) {
    MysteryData data;
    auto& row = data.List_Prob[static_cast<std::size_t>(MysterySettingType::Mystery_Easy)];
    // Bread1 would take about 10 of 11 draws by weight. Fifty draws in a row that give Chameleon
    // therefore show that the belt flag excludes it, not that luck did.
    row[static_cast<std::size_t>(MysteryItemType::Bread1)] = 50;
    row[static_cast<std::size_t>(MysteryItemType::Chameleon)] = 5;
    data.InitTotal();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(MysteryItem::ChooseOutcome(data, MysterySettingType::Mystery_Easy, true),
                  MysteryItemType::Chameleon);
    }
    std::map<MysteryItemType, int> seen;
    for (int i = 0; i < 200; ++i) {
        ++seen[MysteryItem::ChooseOutcome(data, MysterySettingType::Mystery_Easy, false)];
    }
    EXPECT_GT(seen[MysteryItemType::Bread1], seen[MysteryItemType::Chameleon]);
    // A size of two rules out a third outcome, one whose weight is zero.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WeightedDrawTest, EmptyOrMissingRowsFallBackToNormal) {
    MysteryData mystery;
    mystery.InitTotal();
    EXPECT_EQ(MysteryItem::ChooseOutcome(mystery, MysterySettingType::Mystery_Hard, false),
              MysteryItemType::Normal);
    // InitTotal is left out here, so the data holds no totals to draw with. The choice must still
    // return Normal.
    MysteryData noTotals;
    EXPECT_EQ(MysteryItem::ChooseOutcome(noTotals, MysterySettingType::Mystery_Hard, true),
              MysteryItemType::Normal);
    S_TreeData tree;
    tree.InitTotal();
    EXPECT_EQ(S_TreePanel::ChooseItem(tree, S_TreeSettingType::Hard), S_TreeItemType::Normal);
    // Each of the three draws above must log something. The lower bound leaves room for more than
    // one message per draw.
    EXPECT_GE(errors, 3);
}

TEST_F(WeightedDrawTest, TreeColumnsMakeTheirPieceWithTheRightColour) {
    S_TreeData tree;
    // Row 1 is the one read for Easy. Ghost holds the only weight in it, so the draw is certain
    // whatever the seed.
    tree.List_Prob[1][static_cast<std::size_t>(S_TreeItemType::Ghost)] = 2;
    tree.InitTotal();
    EXPECT_EQ(S_TreePanel::ChooseItem(tree, S_TreeSettingType::Easy), S_TreeItemType::Ghost);
    // Ghost is made without a colour, while Key and Normal ask for a random one.
    EXPECT_EQ(S_TreePanel::PieceOf(S_TreeItemType::Ghost),
              std::make_pair(ItemType::Ghost, ColorType::None));
    EXPECT_EQ(S_TreePanel::PieceOf(S_TreeItemType::Key),
              std::make_pair(ItemType::Key, ColorType::Rnd));
    EXPECT_EQ(S_TreePanel::PieceOf(S_TreeItemType::Normal),
              std::make_pair(ItemType::Normal, ColorType::Rnd));
}

}  // namespace
