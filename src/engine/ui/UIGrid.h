#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Lays its children out in cells: along rows (horizontal arrangement, maxPerLine columns
// per row) or down columns (vertical, maxPerLine rows per column), in sibling order; 0
// puts them all on one line. The pivot says which point of the block of cell centres sits
// at the grid's origin: (0, 1), the default, puts the first cell there and the rest to the
// right and down.
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement() const { return arrangement_; }
    void SetArrangement(Arrangement arrangement) { arrangement_ = arrangement; }
    int maxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int count) { maxPerLine_ = count < 0 ? 0 : count; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // Inactive children take no cell.
    bool hideInactive() const { return hideInactive_; }
    void SetHideInactive(bool hide) { hideInactive_ = hide; }

    void Reposition();
    std::function<void()> onReposition;

protected:
    void Start() override { Reposition(); }

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    int maxPerLine_ = 0;
    Vector2 cellSize_{100, 100};
    Vector2 pivot_{0, 1};
    bool hideInactive_ = true;
};

}  // namespace engine
