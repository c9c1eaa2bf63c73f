#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine

// Widens a horizontal grid's cells so its active children share MaxSize.x, and lays the
// grid out again whenever the number of active children changes.
class GridResizer : public engine::Behaviour {
public:
    engine::Vector2 MaxSize;
    engine::Vector2 ObjectSize;
    float Padding = 0;
    engine::UIGrid* target = nullptr;  // the grid on this object when not set
    std::vector<engine::Ref<engine::GameObject>> Childs;
    int activeChildCount = 0;

    // The cell width for n active children; n of 0 or less leaves the width alone.
    float CellWidth(int n, float current) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Resize();
};
