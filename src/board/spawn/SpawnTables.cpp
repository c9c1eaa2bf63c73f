/*
 * Fills both weight tables on the first Init, each with its own fallback, so one failed load does
 * not affect the other table.
 */
#include "board/spawn/SpawnTables.h"

#include "data/DataManager.h"
#include "data/Debug.h"
#include "data/enums/Mystery.h"
#include "data/enums/S_Tree.h"

namespace {

// Weight 1 in the plain column and 0 elsewhere: with 4 columns and plain column 0 a row is 1, 0,
// 0, 0. `plainColumn` must be below `columns`, and InitTotal must follow the weights.
template <class Table>
Table PlainOnly(std::size_t rows, std::size_t columns, std::size_t plainColumn) {
    Table table;
    table.List_Prob.assign(rows, std::vector<int>(columns, 0));
    for (auto& row : table.List_Prob) row[plainColumn] = 1;
    table.InitTotal();
    return table;
}

}  // namespace

void SpawnTables::Init() {
    if (m_Loaded) return;
    // Raised before loading, so a failed load is logged once and not tried again.
    m_Loaded = true;
    if (std::optional<MysteryData> mystery = DataManager::LoadMysteryData(0)) {
        m_MysteryData = std::move(*mystery);
        m_MysteryData.InitTotal();
    } else {
        Debug::LogError("SpawnTables: no mystery weight table; mystery pieces turn plain");
        m_MysteryData = PlainOnly<MysteryData>(MysteryData::RowCount, MysteryData::ColumnCount,
                                               static_cast<std::size_t>(MysteryItemType::Normal));
    }
    if (std::optional<S_TreeData> tree = DataManager::LoadSTreeData(0)) {
        m_S_TreeData = std::move(*tree);
        m_S_TreeData.InitTotal();
    } else {
        Debug::LogError("SpawnTables: no item-tree weight table; trees give plain pieces");
        m_S_TreeData = PlainOnly<S_TreeData>(S_TreeData::RowCount, S_TreeData::ColumnCount,
                                             static_cast<std::size_t>(S_TreeItemType::Normal));
    }
}
