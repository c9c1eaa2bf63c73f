#pragma once

#include "board/panels/Panel.h"

// Entry of a warp pair; a hit counts but leaves it as it is.
class WarpInPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(true, this);
    }
};
