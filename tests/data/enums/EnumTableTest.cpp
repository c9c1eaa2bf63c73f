/*
 * Holds the enum tables to fixed expectations and then checks the helpers that step through enums
 * and handle bit flags. Hand-written position lists are compared with the tables in both
 * directions, and a generic template walks the entries of a type to check that names, values and
 * positions agree. Because the expected positions are literals, inserting, removing or reordering
 * an enumerator of ItemType or PanelType fails here until the list is changed with it.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumFlagsHelper.h"
#include "data/Extensions.h"
#include "data/enums/AchievementType.h"
#include "data/enums/CharacterBuyType.h"
#include "data/enums/ColorType.h"
#include "data/enums/ConveyerBelt.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/enums/MissionKind.h"
#include "data/enums/MissionType.h"
#include "data/enums/Mystery.h"
#include "data/enums/PanelType.h"
#include "data/enums/S_Tree.h"
#include "data/enums/SteleType.h"

namespace {

// The code positions the stage files depend on, for the two enumerations with gaps.
const std::vector<std::pair<ItemType, std::size_t>> kItemPositions = {
    {ItemType::None, 0},          {ItemType::Normal, 1},        {ItemType::Butterfly, 2},
    {ItemType::Line_X, 3},        {ItemType::Line_Y, 4},        {ItemType::Line_C, 5},
    {ItemType::Bomb, 6},          {ItemType::Rainbow, 7},       {ItemType::CondItem_Last, 8},
    {ItemType::Donut, 9},         {ItemType::Spiral, 10},       {ItemType::JellyBear, 11},
    {ItemType::TimeBomb, 12},     {ItemType::Mystery, 13},      {ItemType::Chameleon, 14},
    {ItemType::JellyMon, 15},     {ItemType::Ghost, 16},        {ItemType::Key, 17},
    {ItemType::BonusCross, 18},   {ItemType::BonusBomb, 19},    {ItemType::Misson_Food1, 20},
    {ItemType::Misson_Food2, 21}, {ItemType::Misson_Food3, 22}, {ItemType::Misson_Food4, 23},
    {ItemType::Misson_Food5, 24}, {ItemType::Misson_Food6, 25},
};

// The first and last rows, positions 0 and 40, are also the pair the stepping test wraps between:
// Before(JellyBearStart) is Default_Empty. A new panel type shifts the positions of the rows after
// it, so those literals have to move along with it.
const std::vector<std::pair<PanelType, std::size_t>> kPanelPositions = {
    {PanelType::JellyBearStart, 0},
    {PanelType::FoodArrive, 1},
    {PanelType::Warp_Out, 2},
    {PanelType::Warp_In, 3},
    {PanelType::Creator_Key_TimeBomb, 4},
    {PanelType::Creator_Key_Food, 5},
    {PanelType::Creator_Key, 6},
    {PanelType::Creator_Sprial_TimeBomb, 7},
    {PanelType::Creator_Food_TimeBomb, 8},
    {PanelType::Creator_Food_Sprial, 9},
    {PanelType::Creator_TimeBomb, 10},
    {PanelType::Creator_Sprial, 11},
    {PanelType::Creator_Food, 12},
    {PanelType::Bottle_Cage, 13},
    {PanelType::Ice_Cage, 14},
    {PanelType::Lolly_Cage, 15},
    {PanelType::Fixed_Block, 16},
    {PanelType::Bread_Block, 17},
    {PanelType::IceCream_Creator, 18},
    {PanelType::IceCream_Block, 19},
    {PanelType::ConveyerBelt, 20},
    {PanelType::Cake_A, 21},
    {PanelType::Cake_B, 22},
    {PanelType::Cake_C, 23},
    {PanelType::Cake_D, 24},
    {PanelType::Cracker, 25},
    {PanelType::S_Tree, 26},
    {PanelType::MagicColor, 27},
    {PanelType::Ring, 28},
    {PanelType::OrvaneTree_A, 29},
    {PanelType::OrvaneTree_B, 30},
    {PanelType::OrvaneTree_C, 31},
    {PanelType::OrvaneTree_D, 32},
    {PanelType::EnemyJam, 33},
    {PanelType::Jam, 34},
    {PanelType::Wafer_floor, 35},
    {PanelType::Stele_Hide, 36},
    {PanelType::Stele, 37},
    {PanelType::Creator_Empty, 38},
    {PanelType::Default_Full, 39},
    {PanelType::Default_Empty, 40},
};

// Compares a complete list of value and position pairs with the table of E. The size is asserted
// first, so a list that lacks a row stops here instead of passing on the rows it has. Every value
// in the list needs a name in the table, because the trace text dereferences the result of NameOf.
template <class E>
void ExpectPositions(const std::vector<std::pair<E, std::size_t>>& table) {
    ASSERT_EQ(table.size(), EnumTable::Count<E>());
    for (const auto& [value, position] : table) {
        SCOPED_TRACE(std::string(*EnumTable::NameOf(value)));
        EXPECT_EQ(EnumTable::CodePosition(value), position);
        EXPECT_EQ(EnumTable::FromCodePosition<E>(position), value);
    }
    // Positions start at 0, so the row count is the first position out of range: 26 for the item
    // list, whose last row is 25. The lookup has to answer with an empty optional there, not with
    // a value cast from the number.
    EXPECT_EQ(EnumTable::FromCodePosition<E>(table.size()), std::nullopt);
}

// Every name maps to its value and back, values are unique, and for enumerations without
// gaps the code position is the value.
template <class E>
void ExpectConsistentTable(bool gapless) {
    // The instantiations share the lines below, so the type name in the trace is what tells their
    // failures apart.
    SCOPED_TRACE(std::string(EnumTable::TypeName<E>()));
    std::vector<std::int32_t> seen;
    for (const EnumEntry& entry : EnumTable::Entries<E>()) {
        auto value = static_cast<E>(entry.value);
        EXPECT_EQ(EnumTable::FromName<E>(entry.name), value) << entry.name;
        EXPECT_EQ(EnumTable::NameOf(value), entry.name);
        EXPECT_EQ(EnumTable::FromValue<E>(entry.value), value);
        // The count runs before the push, so an entry does not find itself: 0 means that no
        // earlier entry has this value. Two names for one value would fail here, and NameOf could
        // not return both of them either.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.value), 0) << entry.name;
        seen.push_back(entry.value);
        // With gaps the two numbers drift apart. In ItemType, position 8 is CondItem_Last while
        // the value 8 has no name, so equality can be asked only of enumerations whose values run
        // from 0 without a hole.
        if (gapless) {
            EXPECT_EQ(EnumTable::CodePosition(value), std::size_t(entry.value));
        }
    }
    EXPECT_EQ(EnumTable::FromName<E>("NotAName"), std::nullopt);
}

TEST(EnumTableTest, CodePositionsOfItemAndPanelTypesFollowSignedOrder) {
    ExpectPositions(kItemPositions);
    ExpectPositions(kPanelPositions);
}

// The flag switches off just the comparison of position and value. The checks of names, values and
// uniqueness run for each type listed, with or without gaps. An enumeration that gains a gap has
// to change its flag to false.
TEST(EnumTableTest, TablesAreConsistent) {
    ExpectConsistentTable<ItemType>(false);
    ExpectConsistentTable<PanelType>(false);
    ExpectConsistentTable<ColorType>(true);
    ExpectConsistentTable<DROP_DIR>(true);
    ExpectConsistentTable<SQR_DIR>(true);
    ExpectConsistentTable<FIND_DIR>(true);
    ExpectConsistentTable<MissionType>(true);
    ExpectConsistentTable<MissionKind>(true);
    ExpectConsistentTable<ConveyerBeltType>(true);
    ExpectConsistentTable<ConveyerBeltDir>(true);
    ExpectConsistentTable<MysterySettingType>(true);
    ExpectConsistentTable<MysteryItemType>(true);
    ExpectConsistentTable<S_TreeSettingType>(true);
    ExpectConsistentTable<S_TreeItemType>(true);
    ExpectConsistentTable<SteleType>(false);
    ExpectConsistentTable<AchievementType>(false);
    ExpectConsistentTable<CharacterBuyType>(true);
}

// Names are matched as the enumerators spell them, so "Misson_Food1", "Creator_Sprial" and
// "ConveyerBelt" are the texts FromName must accept. Respelling one in the table changes which
// text can be looked up.
TEST(EnumTableTest, CountsAndIrregularNames) {
    EXPECT_EQ(EnumTable::Count<MissionKind>(), 43u);
    EXPECT_EQ(EnumTable::Count<MissionType>(), 10u);
    EXPECT_EQ(static_cast<int>(MysteryItemType::Last), 21);
    EXPECT_EQ(static_cast<int>(S_TreeItemType::Last), 15);
    EXPECT_EQ(EnumTable::FromName<ItemType>("Misson_Food1"), ItemType::Misson_Food1);
    EXPECT_EQ(EnumTable::FromName<PanelType>("Creator_Sprial"), PanelType::Creator_Sprial);
    EXPECT_EQ(EnumTable::FromName<PanelType>("ConveyerBelt"), PanelType::ConveyerBelt);
    // The cast compiles for any number, so an undeclared value can reach NameOf. It gets an empty
    // optional, although position 8 does exist.
    EXPECT_EQ(EnumTable::NameOf(static_cast<ItemType>(8)), std::nullopt);
}

// Steps go from one declared enumerator to its neighbour, not to the value plus one. CondItem_Last
// and Donut, at positions 8 and 9, are therefore neighbours in both directions, and stepping past
// the last item, Misson_Food6, comes round to None.
TEST(ExtensionsTest, StepsInDeclarationOrderAndWraps) {
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Bottom), ConveyerBeltDir::Left);
    EXPECT_EQ(Extensions::Before(ConveyerBeltDir::Left), ConveyerBeltDir::Bottom);
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Top), ConveyerBeltDir::Right);
    EXPECT_EQ(Extensions::Next(ItemType::None), ItemType::Normal);
    EXPECT_EQ(Extensions::Next(ItemType::CondItem_Last), ItemType::Donut);
    EXPECT_EQ(Extensions::Before(ItemType::Donut), ItemType::CondItem_Last);
    EXPECT_EQ(Extensions::Next(ItemType::Misson_Food6), ItemType::None);
    EXPECT_EQ(Extensions::Before(PanelType::JellyBearStart), PanelType::Default_Empty);
}

// An undeclared value has no neighbours, so Next gives the first item and Before the last. Next
// also returns None for Misson_Food6, so a caller can't tell from the result that its input was
// undeclared.
TEST(ExtensionsTest, UndeclaredValueStepsToTheEnds) {
    EXPECT_EQ(Extensions::Next(static_cast<ItemType>(50)), ItemType::None);
    EXPECT_EQ(Extensions::Before(static_cast<ItemType>(50)), ItemType::Misson_Food6);
}

// The values are separate powers of two, so a combination such as Star and Lock, 2 + 4 = 6, can be
// held in one variable of the enum type.
enum class Change : int { None = 0, Position = 1, Star = 2, Lock = 4 };

// Traces the bits: 0 becomes 2 with Star and 6 with Lock, and clearing Star leaves 4, which is
// Lock alone. Asking for None must give false even while flags are set; a test written as (flags &
// flag) == flag would answer true for a zero flag.
TEST(EnumFlagsHelperTest, SetTestAndUnset) {
    Change flags = Change::None;
    EnumFlagsHelper::Set(flags, Change::Star);
    EnumFlagsHelper::Set(flags, Change::Lock);
    EXPECT_TRUE(EnumFlagsHelper::IsSet(flags, Change::Star));
    EXPECT_TRUE(EnumFlagsHelper::IsSet(flags, Change::Lock));
    EXPECT_FALSE(EnumFlagsHelper::IsSet(flags, Change::Position));
    EXPECT_FALSE(EnumFlagsHelper::IsSet(flags, Change::None));
    EnumFlagsHelper::Unset(flags, Change::Star);
    EXPECT_EQ(flags, Change::Lock);
}

}  // namespace
