#pragma once

#include "shell/UI_Base.h"

// Root screen of the world map.
class UI_WorldMap : public UI_Base {
public:
    UI_WorldMap() { m_GameState = GAMESTATE::WorldMap; }
    void StartUI() override {}
    void EndUI() override {}
};

// Root screen of the food-truck car port.
class UI_CarPort : public UI_Base {
public:
    UI_CarPort() { m_GameState = GAMESTATE::CarPort; }
    void StartUI() override {}
    void EndUI() override {}
};
