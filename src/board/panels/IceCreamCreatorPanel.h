#pragma once

#include "board/ActiveCount.h"
#include "board/panels/Panel.h"

// Grows ice cream onto neighbouring cells; hits leave it as it is.
class IceCreamCreatorPanel : public Panel, public ActiveCount<IceCreamCreatorPanel> {
public:
    void Brust(Board* /*arroundRoot*/, PanelAction Complete) override {
        if (Complete) Complete(false, this);
    }

protected:
    bool SpriteOnInit() const override { return false; }
};
