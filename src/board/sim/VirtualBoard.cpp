#include "board/sim/VirtualBoard.h"

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"

namespace {

std::size_t Slot(const Board& bd) {
    return static_cast<std::size_t>(bd.Index());
}

bool IsFood(const VirtualItem& item) {
    return item.real != nullptr && dynamic_cast<const FoodItem*>(item.real) != nullptr;
}

// Where a cell takes its pieces from: the warp entrance for a warp exit, else its drop side.
Board* Upstream(const Board& bd) {
    return bd.m_IsWarpOutBoard ? bd.m_WarpInBoard : bd.Drop();
}

}  // namespace

void VirtualBoard::VirtualItemReset(const std::vector<Board*>& cells) {
    m_Items.fill(VirtualItem{});
    for (const Board* bd : cells) {
        if (bd == nullptr || !bd->m_Item) continue;
        const Item& item = *bd->m_Item;
        m_Items[Slot(*bd)] = VirtualItem{&item, item.m_ItemType, item.m_Color};
    }
}

const VirtualItem& VirtualBoard::Get(const Board& bd) const {
    return m_Items[Slot(bd)];
}

void VirtualBoard::Clear(const Board& bd) {
    m_Items[Slot(bd)] = VirtualItem{};
}

void VirtualBoard::VirtualCreateItem(const Board& bd, ItemType type, ColorType color) {
    m_Items[Slot(bd)] = VirtualItem{nullptr, type, color};
}

void VirtualBoard::VirtualMyGravityDropItemRow(Board& bd) {
    // The emptiness tests read the real pieces: a cell whose real piece still stands takes
    // nothing, even when the look-ahead has cleared its virtual piece.
    Board* current = &bd;
    for (int steps = 0; current != nullptr && steps < MaxWalk; ++steps) {
        if (current->IsPanelFixed() || !current->m_DefaultPanel) break;
        // A cell that may take pieces from several sides keeps the side it has now: the live
        // board decides which side it switches to, the look-ahead never does.
        if (current->PossibleDrop_Dirs.size() > 1 && !current->IsNowItemEmpty()) break;
        if (current->IsNowItemEmpty()) VirtualDropItem(*current);
        current = Upstream(*current);
    }
}

void VirtualBoard::VirtualDropItem(Board& bd) {
    const Board* arrival = bd.m_FoodArrive != nullptr ? &bd : nullptr;
    Board* v = Upstream(bd);
    for (int steps = 0; v != nullptr && steps < MaxWalk; ++steps, v = Upstream(*v)) {
        if (arrival == nullptr && v->m_FoodArrive != nullptr) arrival = v;
        VirtualItem& source = m_Items[Slot(*v)];
        // Food never passes below its arrival cell.
        if (IsFood(source) && arrival != nullptr && arrival != &bd) continue;
        if (!v->m_DefaultPanel && !v->m_IsCreatorEmpty) continue;
        if ((bd.m_IsWarpOutBoard && bd.m_WarpInBoard != nullptr &&
             bd.m_WarpInBoard->IsNowItemDrop()) ||
            v->isCreator()) {
            return;
        }
        if (v->IsNowItemDrop()) {
            m_Items[Slot(bd)] = source;
            source = VirtualItem{};
            return;
        }
    }
}

bool VirtualBoard::JoinsRun(const Board& bd, ColorType color) const {
    const VirtualItem& item = m_Items[Slot(bd)];
    if (!item.Exists() || item.color != color) return false;
    if (item.real != nullptr && !item.real->Match) return false;
    return bd.IsPanelItemMatch() && !bd.m_ItemBrusting && !bd.m_DropAnim;
}

int VirtualBoard::VirtualFindMatches_Dir_Recursive(const Board& bd, ColorType color, SQR_DIR dir,
                                                   bool& isJam, std::vector<Board*>& boards) const {
    int count = 0;
    for (Board* next = bd[dir]; next != nullptr && JoinsRun(*next, color) && count < MaxWalk;
         next = (*next)[dir]) {
        boards.push_back(next);
        ++count;
        if (next->m_IsJamBoard) isJam = true;
    }
    return count;
}
