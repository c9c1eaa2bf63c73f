#pragma once

#include "shell/UI_Base.h"

// Root screen of a PVP match. Counts how often it was started and ended.
class UI_PVP : public UI_Base {
public:
    int startCount = 0;
    int endCount = 0;

    UI_PVP() { m_GameState = GAMESTATE::PVP; }
    void StartUI() override { ++startCount; }
    void EndUI() override { ++endCount; }
};
