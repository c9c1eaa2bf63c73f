#pragma once

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"

// A ring that turns a caught piece into a line piece.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;

protected:
    bool SpriteOnInit() const override { return false; }
};
