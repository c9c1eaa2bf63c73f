#pragma once

#include <string>
#include <vector>

#include "data/enums/PanelType.h"

// The template of one panel kind: its nine flags, scores and sprites.
struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    std::vector<std::string> sprites;
    int createScore = 0;
    int destoryScore = 0;
    bool itemExist = true;
    bool itemDrop = true;
    bool itemMatch = true;
    bool itemSwitch = true;
    bool itemBrust = true;
    bool panelBrust = true;
    bool panelDestroy = true;
    bool arountBrust = true;
    bool togetherMission = true;
};
