#pragma once

#include "board/panels/Panel.h"

// A layered block of bread that fills its cell, broken by hits.
class BreadPanel : public Panel {
protected:
    void OnHit() override;
};
