#pragma once

#include "board/panels/Panel.h"

// One segment of a conveyor belt.
class ConveyerBeltPanel : public Panel {
public:
protected:
    bool SpriteOnInit() const override { return false; }
};
