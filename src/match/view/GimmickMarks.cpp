/*
 * Finds or makes the sprites a board cell needs for its belt and tree marks, and returns them as
 * one struct of pointers. The child objects stay under the cell and are looked up by name, so a
 * second call on the same cell gets back the sprites made by the first.
 */
#include "match/view/GimmickMarks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// The belt's marks show over the pieces, as the gravity arrows do; a tree's fruits over the
// tree, its burst over everything on the board.
constexpr int kTreeOrder = 1;
constexpr int kLeavingOrder = 2;
constexpr int kFruitOrder = 2;
constexpr int kMarkOrder = 4;

engine::SpriteRenderer* Mark(engine::GameObject& cell, const std::string& name, int order) {
    engine::GameObject* child = cell.FindChild(name);
    if (child == nullptr) child = engine::GameObject::Create(name, &cell);
    auto* sprite = child->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) sprite = child->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(order);
    // Runs for sprites found as well as new ones, so a reused cell starts with every mark hidden
    // until the caller enables some.
    sprite->SetEnabled(false);
    return sprite;
}

}  // namespace

GimmickMarks GimmickMarks::On(engine::GameObject& cell) {
    GimmickMarks marks;
    for (std::size_t i = 0; i < marks.beltArrows.size(); ++i)
        marks.beltArrows[i] = Mark(cell, "BeltArrow_" + std::to_string(i), kMarkOrder);
    marks.beltGate = Mark(cell, "BeltGate", kMarkOrder);
    marks.leaving = Mark(cell, "BeltLeaving", kLeavingOrder);
    marks.tree = Mark(cell, "Tree", kTreeOrder);
    for (std::size_t i = 0; i < marks.fruits.size(); ++i)
        marks.fruits[i] = Mark(cell, "TreeFruit_" + std::to_string(i), kFruitOrder);
    marks.burst = Mark(cell, "TreeBurst", kMarkOrder);
    return marks;
}
