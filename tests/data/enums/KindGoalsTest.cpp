/*
 * Checks the mapping between mission kinds and the panels or items that count towards them. One
 * test starts from the kinds and follows each mapping there and back, while the other starts from
 * chosen panels and items and compares the goal's type and kind with literals.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/enums/EnumTable.h"
#include "data/enums/KindGoals.h"

namespace {

// Both directions read the same rows: a goal's kind counts towards that goal, and a kind
// counts towards the goal that names it.
TEST(KindGoalsTest, EveryRowReadsTheSameBothWays) {
    int panelGoals = 0, itemGoals = 0;
    for (const EnumEntry& entry : EnumTable::Entries<MissionKind>()) {
        const auto kind = static_cast<MissionKind>(entry.value);
        const std::optional<PanelType> panel = KindGoals::PanelOf(kind);
        const std::optional<ItemType> item = KindGoals::ItemOf(kind);
        // A kind may name a panel, an item or neither, but not both, since the two tallies below
        // treat them as separate goals.
        EXPECT_FALSE(panel && item) << entry.name << " has both a panel and a piece";
        if (panel) {
            ++panelGoals;
            // Asserted rather than expected, because the next line dereferences the optional.
            ASSERT_TRUE(KindGoals::OfPanel(*panel).has_value()) << entry.name;
            EXPECT_EQ(KindGoals::OfPanel(*panel)->kind, kind) << entry.name;
        }
        if (item) {
            ++itemGoals;
            ASSERT_TRUE(KindGoals::OfItem(*item).has_value()) << entry.name;
            EXPECT_EQ(KindGoals::OfItem(*item)->kind, kind) << entry.name;
        }
    }
    // The totals catch a row that disappears, which the loop alone would pass over as a kind
    // without a goal. Together they cover 21 of the 43 kinds, so 22 have neither a panel nor an
    // item.
    EXPECT_EQ(panelGoals, 11);
    EXPECT_EQ(itemGoals, 10);
}

TEST(KindGoalsTest, KindsCountTowardsTheirGoalGroups) {
    const struct {
        std::optional<KindGoal> goal;
        MissionType type;
        MissionKind kind;
    } cases[] = {
        {KindGoals::OfPanel(PanelType::Bread_Block), MissionType::OrderN, MissionKind::Bread},
        {KindGoals::OfPanel(PanelType::Bottle_Cage), MissionType::OrderN, MissionKind::Bottle},
        {KindGoals::OfPanel(PanelType::Wafer_floor), MissionType::Wafer, MissionKind::Wafer},
        {KindGoals::OfPanel(PanelType::EnemyJam), MissionType::EnemyJam, MissionKind::EnemyJam},
        {KindGoals::OfItem(ItemType::TimeBomb), MissionType::OrderS, MissionKind::TimeBomb},
        {KindGoals::OfItem(ItemType::JellyBear), MissionType::Bear, MissionKind::Bear},
        {KindGoals::OfItem(ItemType::Misson_Food1), MissionType::Food, MissionKind::StrawberryCake},
        {KindGoals::OfItem(ItemType::Misson_Food6), MissionType::Food, MissionKind::Hamburger},
    };
    for (const auto& c : cases) {
        // The name in the message identifies the failing case; value_or supplies "?" if the kind
        // has no name.
        ASSERT_TRUE(c.goal.has_value()) << EnumTable::NameOf(c.kind).value_or("?");
        EXPECT_EQ(c.goal->type, c.type) << EnumTable::NameOf(c.kind).value_or("?");
        EXPECT_EQ(c.goal->kind, c.kind);
    }
    // Kinds that count towards no goal of their own.
    EXPECT_FALSE(KindGoals::OfPanel(PanelType::Fixed_Block).has_value());
    EXPECT_FALSE(KindGoals::OfItem(ItemType::Normal).has_value());
    EXPECT_FALSE(KindGoals::OfItem(ItemType::Key).has_value());
}

}  // namespace
