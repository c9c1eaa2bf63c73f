/*
 * OnEnable and Update both lead to Resize, which lists the children again, counts the active ones
 * and passes that count to CellWidth. Update compares a fresh count with the stored one, so the
 * grid is laid out only on a change.
 */
#include "shell/ui/GridResizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIGrid.h"

// With Padding 10, ObjectSize.x 90 and MaxSize.x 430, two children get 100 + (430 - 210) / 2 = 210
// each; five would overflow, so they keep 100.
float GridResizer::CellWidth(int n, float current) const {
    if (n <= 0) return current;
    const float cell = Padding + ObjectSize.x;
    return cell +
           std::max((MaxSize.x - (Padding + cell * static_cast<float>(n))) / static_cast<float>(n),
                    0.0f);
}

void GridResizer::OnEnable() {
    Resize();
}

void GridResizer::Resize() {
    if (target == nullptr) target = gameObject().GetComponent<engine::UIGrid>();
    Childs.clear();
    activeChildCount = 0;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().GetChild(i);
        Childs.emplace_back(child);
        if (child->activeSelf()) ++activeChildCount;
    }
    if (target == nullptr || target->arrangement() != engine::UIGrid::Arrangement::Horizontal)
        return;
    engine::Vector2 cell = target->cellSize();
    cell.x = CellWidth(activeChildCount, cell.x);
    target->SetCellSize(cell);
    target->Reposition();
}

void GridResizer::Update() {
    int active = 0;
    for (const auto& child : Childs) {
        if (child && child->activeSelf()) ++active;
    }
    if (active != activeChildCount) Resize();
}
