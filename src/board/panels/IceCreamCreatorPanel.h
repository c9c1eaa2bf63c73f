#pragma once

#include "board/ActiveCount.h"
#include "board/panels/Panel.h"

// Grows ice cream onto neighbouring cells.
class IceCreamCreatorPanel : public Panel, public ActiveCount<IceCreamCreatorPanel> {
public:
protected:
    bool SpriteOnInit() const override { return false; }
};
