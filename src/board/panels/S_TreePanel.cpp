/*
 * Turns the tree's final hit into a new piece on its cell. OnHit starts the drop, ChooseItem draws
 * a column from the weight row the stage selects, and PieceOf translates that column into the type
 * and colour given to GenItem. The last two are static and use no panel state, so they can be
 * called without a tree.
 */
#include "board/panels/S_TreePanel.h"

#include <string>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/WeightedDraw.h"
#include "board/items/ItemManager.h"
#include "data/Debug.h"
#include "data/stage/S_TreeData.h"
#include "data/stage/Stage.h"

void S_TreePanel::OnHit() {
    BoardFeedback::Effect(m_Board, BoardEffect::S_Tree);
    // Panel::Brust has already lowered Defence. A tree with defence 2 only plays its effect and
    // sound on the first hit and drops its piece on the second.
    if (Defence == 0) S_TreeItemCreate();
    BoardFeedback::Sound("coinbox_destroy");
}

void S_TreePanel::S_TreeItemCreate() {
    if (m_Board == nullptr || m_Board->m_CSD == nullptr || ItemManager::Instance == nullptr) {
        Debug::LogError("S_TreePanel: no cell, stage or piece manager for the drop");
        return;
    }
    SpawnTables& tables = ItemManager::Instance->m_SpawnTables;
    // Init has to come before m_S_TreeData is read below.
    tables.Init();
    const auto [type, color] =
        PieceOf(ChooseItem(tables.m_S_TreeData, m_Board->m_CSD->S_Tree_SettingType));
    m_Board->GenItem(type, color, 0, false, false, false);
}

S_TreeItemType S_TreePanel::ChooseItem(const S_TreeData& data, S_TreeSettingType setting) {
    // A negative setting becomes a huge unsigned number, so the one upper check also rejects it.
    // Both lists are checked because the row indexes the weights and their total alike.
    const auto row = static_cast<std::size_t>(setting);
    if (row >= data.List_Prob.size() || row >= data.total.size()) {
        Debug::LogError("S_TreePanel: no weight row " + std::to_string(row));
        return S_TreeItemType::Normal;
    }
    const std::optional<std::size_t> pick =
        WeightedDraw::Pick(data.List_Prob[row], data.total[row]);
    // The position in the weight row is used directly as the enum value, so the columns must keep
    // the order of S_TreeItemType. Last is the end mark, not a column.
    if (!pick || *pick >= static_cast<std::size_t>(S_TreeItemType::Last)) {
        return S_TreeItemType::Normal;
    }
    return static_cast<S_TreeItemType>(*pick);
}

std::pair<ItemType, ColorType> S_TreePanel::PieceOf(S_TreeItemType column) {
    switch (column) {
        case S_TreeItemType::Line_X:
            return {ItemType::Line_X, ColorType::Rnd};
        case S_TreeItemType::Line_Y:
            return {ItemType::Line_Y, ColorType::Rnd};
        case S_TreeItemType::Line_C:
            return {ItemType::Line_C, ColorType::Rnd};
        case S_TreeItemType::Bomb:
            return {ItemType::Bomb, ColorType::Rnd};
        case S_TreeItemType::Rainbow:
            return {ItemType::Rainbow, ColorType::None};
        case S_TreeItemType::Donut:
            return {ItemType::Donut, ColorType::None};
        case S_TreeItemType::Spiral:
            return {ItemType::Spiral, ColorType::None};
        case S_TreeItemType::JellyBear:
            return {ItemType::JellyBear, ColorType::Rnd};
        case S_TreeItemType::TimeBomb:
            return {ItemType::TimeBomb, ColorType::Rnd};
        case S_TreeItemType::Mystery:
            return {ItemType::Mystery, ColorType::Rnd};
        case S_TreeItemType::Chameleon:
            return {ItemType::Chameleon, ColorType::Rnd};
        case S_TreeItemType::JellyMon:
            return {ItemType::JellyMon, ColorType::Rnd};
        case S_TreeItemType::Ghost:
            return {ItemType::Ghost, ColorType::None};
        case S_TreeItemType::Key:
            return {ItemType::Key, ColorType::Rnd};
        // Naming these two instead of using a default lets a compiler warn when a new column has
        // no case.
        case S_TreeItemType::Normal:
        case S_TreeItemType::Last:
            break;
    }
    return {ItemType::Normal, ColorType::Rnd};
}
