#pragma once

#include "board/ActiveCount.h"
#include "board/panels/Panel.h"

// Ice cream that spreads from its creator.
class IceCreamPanel : public Panel, public ActiveCount<IceCreamPanel> {
public:
    // Some ice cream took a hit since the ice-cream step last looked.
    static inline bool m_IceCreamBrust = false;

protected:
    void OnHit() override;
};
