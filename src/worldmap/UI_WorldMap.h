#pragma once

#include "shell/UI_Base.h"

// Root screen of the world map; counts how often it was started and ended.
class UI_WorldMap : public UI_Base {
public:
    int startCount = 0;
    int endCount = 0;

    UI_WorldMap() { m_GameState = GAMESTATE::WorldMap; }
    void StartUI() override { ++startCount; }
    void EndUI() override { ++endCount; }
};

// Root screen of the food-truck car port.
class UI_CarPort : public UI_Base {
public:
    UI_CarPort() { m_GameState = GAMESTATE::CarPort; }
    void StartUI() override {}
    void EndUI() override {}
};
