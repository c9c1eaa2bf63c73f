#pragma once

#include "board/panels/Panel.h"

// A cage of ice over the piece, broken by hits.
class IceCagePanel : public Panel {
protected:
    void OnHit() override;
};
