#pragma once

#include "board/panels/Panel.h"

// The base floor of a playable cell; its tiles alternate like a chess board.
class DefaultPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }
    void SetSprite(int def) override;
};
