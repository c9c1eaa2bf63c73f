#pragma once

#include <vector>

#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "board/ports/IMissionSink.h"

// Notes every piece and panel kind the board hands to the goal keeper, in order.
class CountingSink : public IMissionSink {
public:
    void MissionApply(const Item& item) override { items.push_back(item.m_ItemType); }
    void MissionApply(const Panel& panel) override { panels.push_back(panel.m_PanelType); }
    void MoveCount() override {}
    std::vector<ItemType> items;
    std::vector<PanelType> panels;
};
