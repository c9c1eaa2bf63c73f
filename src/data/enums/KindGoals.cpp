/*
 * Answers which goal a panel or item kind counts towards, and which kind serves a goal, from two
 * constant tables. Each lookup walks its table from the top and returns the first matching row, or
 * nullopt when no row matches. Both directions read the same rows, so a new pairing needs one new
 * row and no other change here.
 */
#include "data/enums/KindGoals.h"

namespace {

struct PanelRow {
    PanelType panel;
    KindGoal goal;
};
struct ItemRow {
    ItemType item;
    KindGoal goal;
};

// Each goal kind stands in a single row, which lets PanelOf invert OfPanel; with a second row for
// the same kind, PanelOf would return just the upper one.
constexpr PanelRow kPanelGoals[] = {
    {PanelType::Bread_Block, {MissionType::OrderN, MissionKind::Bread}},
    {PanelType::Lolly_Cage, {MissionType::OrderN, MissionKind::LollyCage}},
    {PanelType::Ice_Cage, {MissionType::OrderN, MissionKind::IceCage}},
    {PanelType::Cracker, {MissionType::OrderN, MissionKind::Cracker}},
    {PanelType::Bottle_Cage, {MissionType::OrderN, MissionKind::Bottle}},
    {PanelType::S_Tree, {MissionType::OrderN, MissionKind::S_Tree}},
    {PanelType::Wafer_floor, {MissionType::Wafer, MissionKind::Wafer}},
    {PanelType::IceCream_Block, {MissionType::IceCream, MissionKind::IceCream}},
    {PanelType::Jam, {MissionType::Jam, MissionKind::Jam}},
    {PanelType::EnemyJam, {MissionType::EnemyJam, MissionKind::EnemyJam}},
    {PanelType::Stele, {MissionType::Stele, MissionKind::Stele}},
};

constexpr ItemRow kItemGoals[] = {
    {ItemType::Donut, {MissionType::OrderN, MissionKind::Donut}},
    {ItemType::Spiral, {MissionType::OrderN, MissionKind::Spiral}},
    {ItemType::TimeBomb, {MissionType::OrderS, MissionKind::TimeBomb}},
    {ItemType::JellyBear, {MissionType::Bear, MissionKind::Bear}},
    {ItemType::Misson_Food1, {MissionType::Food, MissionKind::StrawberryCake}},
    {ItemType::Misson_Food2, {MissionType::Food, MissionKind::ChocolatePiece}},
    {ItemType::Misson_Food3, {MissionType::Food, MissionKind::MintCake}},
    {ItemType::Misson_Food4, {MissionType::Food, MissionKind::Parfait}},
    {ItemType::Misson_Food5, {MissionType::Food, MissionKind::WhiteCake}},
    {ItemType::Misson_Food6, {MissionType::Food, MissionKind::Hamburger}},
};

}  // namespace

namespace KindGoals {

std::optional<KindGoal> OfPanel(PanelType panel) {
    for (const PanelRow& row : kPanelGoals)
        if (row.panel == panel) return row.goal;
    return std::nullopt;
}

std::optional<KindGoal> OfItem(ItemType item) {
    for (const ItemRow& row : kItemGoals)
        if (row.item == item) return row.goal;
    return std::nullopt;
}

// Goals served by items are not found here: PanelOf(MissionKind::Bear) runs through the whole
// table and gives nullopt, while ItemOf gives ItemType::JellyBear.
std::optional<PanelType> PanelOf(MissionKind kind) {
    for (const PanelRow& row : kPanelGoals)
        if (row.goal.kind == kind) return row.panel;
    return std::nullopt;
}

std::optional<ItemType> ItemOf(MissionKind kind) {
    for (const ItemRow& row : kItemGoals)
        if (row.goal.kind == kind) return row.item;
    return std::nullopt;
}

}  // namespace KindGoals
