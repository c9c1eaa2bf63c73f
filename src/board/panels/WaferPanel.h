#pragma once

#include "board/panels/Panel.h"

// A layered floor under the piece.
class WaferPanel : public Panel {
protected:
    void OnHit() override;
};
