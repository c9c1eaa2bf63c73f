#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class UIRoot;
}

// Fits the widget root on its object to the screen width, or to its height on the listed
// screen shapes (width : height exactly x : y).
class FitController : public engine::Behaviour {
public:
    std::vector<engine::Vector2> m_ListPPI_Ratio;
    engine::UIRoot* uiroot = nullptr;

protected:
    void Awake() override;
};
