#pragma once

#include <memory>

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"
#include "engine/core/Routine.h"

class KeyItem;

// A cage opened only by keys: every key that bursts flies to every cage and takes one lock.
class BottleCagePanel : public Panel {
public:
    bool isAnim = false;

    void Brust(Board* arroundRoot, PanelAction Complete) override;
    // A burst key reaches this cage; an open cage ignores it.
    void BottleBrust(const KeyItem& key);

private:
    engine::Routine Co_KeyFlight(std::shared_ptr<BottleCagePanel> self, unsigned generation);
    void KeyArrived();
    void Open();

    // Key flights to this cage still under way; each holds one of the cell's running hits.
    int m_PendingKeys = 0;
};
