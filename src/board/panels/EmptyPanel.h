#pragma once

#include "board/panels/Panel.h"

// A hole: a cell outside the playable board.
class EmptyPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }
};
