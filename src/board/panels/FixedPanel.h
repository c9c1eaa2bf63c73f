#pragma once

#include "board/panels/Panel.h"

// A block that pieces neither enter nor leave.
class FixedPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }
};
