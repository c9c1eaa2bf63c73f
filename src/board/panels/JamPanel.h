#pragma once

#include "board/panels/Panel.h"

// The player's jam; it spreads over runs that touch it.
class JamPanel : public Panel {
public:
    // The jam has spread onto the cell: it is heard growing unless `withoutEffect`, and it
    // counts for the goal either way.
    void Create(bool withoutEffect);
    void Create() override { Create(false); }
};
