/*
 * Holds a panel kind's settings between the JSON resource and the live panel: JsonFields names the
 * key of each member, and Panel::ApplyTemplate later copies the values over. A new setting needs a
 * member, an entry in the list and a line in ApplyTemplate, or it never reaches a panel.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/enums/PanelType.h"
#include "data/json/JsonFields.h"

// The template of one panel kind: its nine flags, scores and sprites.
struct PanelObj {
    // Not read through the list below; PanelManager::LoadTemplates fills it from the map key.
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

// The members of a template entry besides its "type".
template <>
struct JsonFields<PanelObj> {
    // The strings are the keys in the resource, so their spelling, DestoryScore and ArountBrust
    // included, must change together with the data.
    static constexpr auto list = std::make_tuple(
        JsonField{"sprites", &PanelObj::sprites}, JsonField{"CreateScore", &PanelObj::createScore},
        JsonField{"DestoryScore", &PanelObj::destoryScore},
        JsonField{"ItemExist", &PanelObj::itemExist}, JsonField{"ItemDrop", &PanelObj::itemDrop},
        JsonField{"ItemMatch", &PanelObj::itemMatch},
        JsonField{"ItemSwitch", &PanelObj::itemSwitch},
        JsonField{"ItemBrust", &PanelObj::itemBrust},
        JsonField{"PanelBrust", &PanelObj::panelBrust},
        JsonField{"PanelDestroy", &PanelObj::panelDestroy},
        JsonField{"ArountBrust", &PanelObj::arountBrust},
        JsonField{"TogetherMission", &PanelObj::togetherMission});
};
