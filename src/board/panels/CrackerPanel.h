#pragma once

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"

// A coloured block broken by bursts of its colour.
class CrackerPanel : public Panel {
public:
    ColorType Color = ColorType::None;
    bool _ok = false;

protected:
    bool SpriteOnInit() const override { return false; }
};
