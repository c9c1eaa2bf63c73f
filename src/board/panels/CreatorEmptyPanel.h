#pragma once

#include "board/panels/Panel.h"

// A cell that spawns nothing and takes no pieces from above.
class CreatorEmptyPanel : public Panel {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }
};
