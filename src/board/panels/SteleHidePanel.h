#pragma once

#include "board/panels/Panel.h"

// A cover over one cell of a stele; the stele shows when the last cover breaks.
class SteleHidePanel : public Panel {
public:
    void CheckSteleClear();

protected:
    void OnHit() override;
};
