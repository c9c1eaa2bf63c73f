// What a burst mystery piece turns into.
#include <array>
#include <optional>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/MysteryItem.h"
#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"

namespace {

// The piece an outcome leaves (None: the piece goes and only the panel stays) and the panel
// laid over it; anyLine makes the piece Line_Y or Line_X with equal chance.
struct MysteryOutcome {
    ItemType piece;
    // When set, the piece is made with ColorType::None instead of the colour handed to
    // MysteryChange.
    bool colourless = false;
    std::optional<PanelType> panel = std::nullopt;
    // Passed on to GenPanel; the five Bread_Block rows differ only in this.
    int defence = 1;
    bool anyLine = false;
};

// The row is picked by the numeric value of MysteryItemType, so the rows have to stand in the
// order of that enum, and a new kind needs its row at the matching place. A forgotten row still
// compiles, because the array fills its end with default entries.
constexpr std::array<MysteryOutcome, static_cast<std::size_t>(MysteryItemType::Last)> kOutcomes{{
    {ItemType::Normal},
    {ItemType::Line_X, false, std::nullopt, 1, true},
    {ItemType::Bomb},
    {ItemType::Line_X},
    {ItemType::Rainbow, true},
    {ItemType::Normal, false, PanelType::Ice_Cage},
    {ItemType::Line_X, false, PanelType::Ice_Cage, 1, true},
    {ItemType::Bomb, false, PanelType::Ice_Cage},
    {ItemType::Line_X, false, PanelType::Ice_Cage},
    {ItemType::Rainbow, true, PanelType::Ice_Cage},
    {ItemType::None, false, PanelType::Bread_Block, 1},
    {ItemType::None, false, PanelType::Bread_Block, 2},
    {ItemType::None, false, PanelType::Bread_Block, 3},
    {ItemType::None, false, PanelType::Bread_Block, 4},
    {ItemType::None, false, PanelType::Bread_Block, 5},
    {ItemType::None, false, PanelType::IceCream_Block},
    {ItemType::JellyBear},
    {ItemType::Spiral, true},
    {ItemType::TimeBomb},
    {ItemType::Normal, false, PanelType::Lolly_Cage},
    {ItemType::Chameleon},
}};

}  // namespace

// Draws an outcome and applies it to this cell, first the piece and then the panel over it. The
// seventh row, for example, makes a Line_Y or Line_X in the given colour and then lays an Ice_Cage
// with defence 1.
void Board::MysteryChange(ColorType color) {
    if (ItemManager::Instance == nullptr || m_CSD == nullptr) {
        Debug::LogError("MysteryChange: no piece manager or stage; the piece turns plain");
        GenItem(ItemType::Normal, color, 0, false, false, false);
        return;
    }
    SpawnTables& tables = ItemManager::Instance->m_SpawnTables;
    tables.Init();
    const MysteryItemType drawn = MysteryItem::ChooseOutcome(
        tables.m_MysteryData, m_CSD->Mystery_SettingType, m_IsConveyerBeltBoard);
    const MysteryOutcome& outcome = kOutcomes[static_cast<std::size_t>(drawn)];

    ItemType piece = outcome.piece;
    if (outcome.anyLine)
        piece = engine::Random::Range(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X;
    // An outcome without a piece empties the cell before its panel is laid.
    if (piece == ItemType::None) {
        ItemDestroy();
    } else {
        GenItem(piece, outcome.colourless ? ColorType::None : color, 0, false, false, false);
    }
    if (outcome.panel) GenPanel(*outcome.panel, outcome.defence, 0, "");
}
