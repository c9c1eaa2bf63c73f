/*
 * Collects the children that take a cell, gives each a column and row, then sets their local
 * positions and calls onReposition. The setters do not lay anything out, so call Reposition after
 * changing them once Start has run.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void UIGrid::Reposition() {
    std::vector<GameObject*> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().GetChild(i);
        if (!hideInactive_ || child->activeSelf()) cells.push_back(child);
    }
    // Cell coordinates first, then the pivot shift of the whole block.
    std::vector<std::pair<int, int>> at;
    int lastColumn = 0, lastRow = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        const int line = maxPerLine_ > 0 ? index / maxPerLine_ : 0;
        const int place = maxPerLine_ > 0 ? index % maxPerLine_ : index;
        const int column = arrangement_ == Arrangement::Horizontal ? place : line;
        const int row = arrangement_ == Arrangement::Horizontal ? line : place;
        at.emplace_back(column, row);
        lastColumn = std::max(lastColumn, column);
        lastRow = std::max(lastRow, row);
    }
    // Three columns 100 wide span 200 between centres; pivot x 0.5 shifts by 100, putting the
    // middle column at 0.
    const float shiftX =
        Mathf::LerpUnclamped(0, static_cast<float>(lastColumn) * cellSize_.x, pivot_.x);
    // Rows run downwards, so pivot y 1 means no shift.
    const float shiftY =
        Mathf::LerpUnclamped(-static_cast<float>(lastRow) * cellSize_.y, 0, pivot_.y);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float z = cells[i]->transform().localPosition().z;
        cells[i]->transform().SetLocalPosition(
            {static_cast<float>(at[i].first) * cellSize_.x - shiftX,
             -static_cast<float>(at[i].second) * cellSize_.y - shiftY, z});
    }
    if (onReposition) onReposition();
}

}  // namespace engine
