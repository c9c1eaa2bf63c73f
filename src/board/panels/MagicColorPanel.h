#pragma once

#include "board/panels/Panel.h"

// A rotating panel that recolours the piece on it.
class MagicColorPanel : public Panel {
public:
    bool m_IsRotate = false;

protected:
    bool SpriteOnInit() const override { return false; }
};
