#pragma once

#include <optional>

#include "board/panels/Panel.h"
#include "engine/base/Math.h"

// Where food pieces leave the board.
class FoodArvPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }
    // A food piece arrived: the panel squashes once.
    void ArvAnim();
    // The panel's x and y scale at game time `now`; (1, 1) at rest.
    engine::Vector2 ArvScale(float now) const;

private:
    std::optional<float> m_ArvStart;
};
