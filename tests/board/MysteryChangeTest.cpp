/*
 * Bursts mystery pieces on a board and checks what each drawn outcome leaves behind. Weigh
 * rewrites the weight row of the stage's current setting, BurstMystery makes and bursts one piece,
 * and the test reads the cell straight afterwards. Weights therefore have to be set before the
 * burst. Where several outcomes stay possible, a fixed seed makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "board/panels/Panel.h"
#include "engine/base/Random.h"

namespace {

// A burst mystery piece (no next piece) turns into the outcome drawn from the stage's
// weight row; cells without a host turn at once.
class MysteryChangeTest : public ::testing::Test, public BoardFixture {
protected:
    // The tables must be filled before Weigh can pick a row out of them.
    MysteryChangeTest() { items.m_SpawnTables.Init(); }

    // Outcomes that are not named get weight 0 and so cannot be drawn.
    void Weigh(std::vector<std::pair<MysteryItemType, int>> weights) {
        MysteryData& data = items.m_SpawnTables.m_MysteryData;
        std::vector<int>& row = data.List_Prob[static_cast<std::size_t>(stage.Mystery_SettingType)];
        row.assign(MysteryData::ColumnCount, 0);
        for (auto [outcome, weight] : weights) row[static_cast<std::size_t>(outcome)] = weight;
        // Totals come after the weights, since they have to match the row just written.
        data.InitTotal();
    }

    // Returns the cell it was given, so that callers can read the result in the same expression.
    Board* BurstMystery(Board* bd) {
        bd->GenItem(ItemType::Mystery, ColorType::GREEN, 0, false, false, false);
        bd->Brust(false, 0, true, true);
        return bd;
    }
};

TEST_F(MysteryChangeTest, EachOutcomeLeavesItsPieceAndPanel) {
    struct Case {
        MysteryItemType outcome;
        std::set<ItemType> pieces;  // empty: the piece is gone
        ColorType color;
        std::optional<PanelType> panel;
        int defence;
    };
    // The line outcomes may give either direction, so both are accepted, while the XLine ones must
    // give Line_X.
    const std::set<ItemType> line{ItemType::Line_X, ItemType::Line_Y};
    const ColorType G = ColorType::GREEN;
    const ColorType none = ColorType::None;
    // The colour is compared only where a piece remains, so it has no effect in the bread and ice
    // cream rows. Defence is likewise read only together with a panel.
    const std::vector<Case> cases = {
        {MysteryItemType::Normal, {ItemType::Normal}, G, std::nullopt, 0},
        {MysteryItemType::Line, line, G, std::nullopt, 0},
        {MysteryItemType::Bomb, {ItemType::Bomb}, G, std::nullopt, 0},
        {MysteryItemType::XLine, {ItemType::Line_X}, G, std::nullopt, 0},
        {MysteryItemType::Rainbow, {ItemType::Rainbow}, none, std::nullopt, 0},
        {MysteryItemType::Normal_Ice, {ItemType::Normal}, G, PanelType::Ice_Cage, 1},
        {MysteryItemType::Line_Ice, line, G, PanelType::Ice_Cage, 1},
        {MysteryItemType::Bomb_Ice, {ItemType::Bomb}, G, PanelType::Ice_Cage, 1},
        {MysteryItemType::XLine_Ice, {ItemType::Line_X}, G, PanelType::Ice_Cage, 1},
        {MysteryItemType::Rainbow_Ice, {ItemType::Rainbow}, none, PanelType::Ice_Cage, 1},
        {MysteryItemType::Bread1, {}, none, PanelType::Bread_Block, 1},
        {MysteryItemType::Bread3, {}, none, PanelType::Bread_Block, 3},
        {MysteryItemType::Bread5, {}, none, PanelType::Bread_Block, 5},
        {MysteryItemType::IceCream, {}, none, PanelType::IceCream_Block, 1},
        {MysteryItemType::JellyBear, {ItemType::JellyBear}, G, std::nullopt, 0},
        {MysteryItemType::Spiral, {ItemType::Spiral}, none, std::nullopt, 0},
        {MysteryItemType::TimeBomb, {ItemType::TimeBomb}, G, std::nullopt, 0},
        {MysteryItemType::Normal_Lolly, {ItemType::Normal}, G, PanelType::Lolly_Cage, 1},
        {MysteryItemType::Chameleon, {ItemType::Chameleon}, G, std::nullopt, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumTable::NameOf(c.outcome).value_or("?")));
        // With one weight above 0 the draw has a single possible result, so this test needs no
        // seed.
        Weigh({{c.outcome, 3}});
        // Each case gets a cell of its own, so no panel is carried over. The 19 cases run from (0,
        // 0) to (0, 2), as index 18 gives column 0 and row 2.
        Board* bd = BurstMystery(At(index % 9, index / 9));
        ++index;
        if (c.pieces.empty()) {
            EXPECT_EQ(bd->m_Item, nullptr);
        } else {
            ASSERT_NE(bd->m_Item, nullptr);
            EXPECT_TRUE(c.pieces.contains(bd->m_Item->m_ItemType));
            EXPECT_EQ(bd->m_Item->m_Color, c.color);
        }
        if (c.panel) {
            ASSERT_EQ(bd->m_ListPanel.size(), 1u);
            EXPECT_EQ(bd->m_ListPanel.back()->m_PanelType, *c.panel);
            EXPECT_EQ(bd->m_ListPanel.back()->Defence, c.defence);
        } else {
            EXPECT_TRUE(bd->m_ListPanel.empty());
        }
        // The change is over when the burst returns: the cell asks for a matching check and is no
        // longer busy.
        EXPECT_TRUE(bd->m_MatchingCheck);
        EXPECT_FALSE(bd->IsBusy());
    }
}

TEST_F(MysteryChangeTest, BeltCellsDrawOnlyOutcomesThatStayPieces) {
    // The weights add up to 16, of which the bomb has 1. Twenty bombs in a row are thus only to be
    // expected if the other three are left out of the draw on belt cells.
    Weigh({{MysteryItemType::Normal_Ice, 5},
           {MysteryItemType::Bread3, 5},
           {MysteryItemType::IceCream, 5},
           {MysteryItemType::Bomb, 1}});
    engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        Board* bd = At(i % 9, i / 9);
        // The flag has to be set before the burst, because the draw happens during it.
        bd->m_IsConveyerBeltBoard = true;
        BurstMystery(bd);
        ASSERT_NE(bd->m_Item, nullptr) << i;
        EXPECT_EQ(bd->m_Item->m_ItemType, ItemType::Bomb) << i;
        EXPECT_TRUE(bd->m_ListPanel.empty()) << i;
    }
}

TEST_F(MysteryChangeTest, TheSameSeedDrawsTheSameOutcomes) {
    // All four outcomes leave a piece and no panel. That is why the draw below can read m_Item
    // unchecked and use the same cells again in its second round.
    Weigh({{MysteryItemType::Normal, 1},
           {MysteryItemType::Bomb, 1},
           {MysteryItemType::Spiral, 1},
           {MysteryItemType::JellyBear, 1}});
    auto draw = [this](unsigned seed) {
        engine::Random::InitState(seed);
        std::vector<ItemType> made;
        // 27 draws fill the top three rows of nine.
        for (int i = 0; i < 27; ++i)
            made.push_back(BurstMystery(At(i % 9, i / 9))->m_Item->m_ItemType);
        return made;
    };
    const std::vector<ItemType> first = draw(11);
    EXPECT_EQ(draw(11), first);
    // Equal results would prove little if one outcome came up every time, so the 27 draws must
    // also contain all four kinds.
    const std::set<ItemType> kinds(first.begin(), first.end());
    EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::Normal, ItemType::Bomb, ItemType::Spiral,
                                         ItemType::JellyBear}));
}

}  // namespace
