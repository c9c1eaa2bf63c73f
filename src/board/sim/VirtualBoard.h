#pragma once

#include <array>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"

class Board;
class Item;

// The piece the look-ahead assumes on a cell: the real piece that stands or fell there, or a
// special piece the simulation made. A plain value: making one draws nothing from the
// gameplay generator and touches no pool.
struct VirtualItem {
    const Item* real = nullptr;
    ItemType type = ItemType::None;
    ColorType color = ColorType::None;

    bool Exists() const { return type != ItemType::None; }
};

// A copy of the board's pieces that the board AI moves by gravity to see what a move would
// bring down. It reads the live cells (drop directions, warps, panels, real pieces) and never
// writes to them.
class VirtualBoard {
public:
    // Longest walk over cells; a drop-direction or warp cycle ends there.
    static constexpr int MaxWalk = 81;

    // Every cell's virtual piece becomes its real piece.
    void VirtualItemReset(const std::vector<Board*>& cells);
    const VirtualItem& Get(const Board& bd) const;
    void Clear(const Board& bd);
    // A simulated piece of `type` in `color` on the cell.
    void VirtualCreateItem(const Board& bd, ItemType type, ColorType color);

    // The simulated gravity step from this cell upstream.
    void VirtualMyGravityDropItemRow(Board& bd);
    // Fills the cell's virtual piece from upstream.
    void VirtualDropItem(Board& bd);

    // Same-colour run length from `bd` toward `dir` over the virtual pieces; collects the run's
    // cells and raises `isJam` when one of them carries jam.
    int VirtualFindMatches_Dir_Recursive(const Board& bd, ColorType color, SQR_DIR dir, bool& isJam,
                                         std::vector<Board*>& boards) const;
    // The virtual piece on the cell may join a run of `color`.
    bool JoinsRun(const Board& bd, ColorType color) const;

private:
    std::array<VirtualItem, 81> m_Items{};
};
