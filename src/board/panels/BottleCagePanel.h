#pragma once

#include "board/panels/Panel.h"

// A cage opened only by a key.
class BottleCagePanel : public Panel {
public:
    bool isAnim = false;
};
