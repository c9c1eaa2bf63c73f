#pragma once

#include "board/panels/Panel.h"

// The opponent's jam.
class EnemyJamPanel : public Panel {
public:
    // The opponent's jam has spread onto the cell, heard unless `withoutEffect`; it counts
    // for the goal either way.
    void Create(bool withoutEffect);
    void Create() override { Create(false); }
};
