#pragma once

#include "shell/UI_Base.h"

// Root screen of a PVP match.
class UI_PVP : public UI_Base {
public:
    UI_PVP() { m_GameState = GAMESTATE::PVP; }
    void StartUI() override {}
    void EndUI() override {}
};
