#pragma once

#include "board/panels/Panel.h"

// A cage of lollipop sticks over the piece, broken by hits.
class LollyCagePanel : public Panel {
protected:
    void OnHit() override;
};
