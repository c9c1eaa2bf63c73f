#pragma once

#include "board/panels/Panel.h"

// Where food pieces leave the board.
class FoodArvPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }
};
