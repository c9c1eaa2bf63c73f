#pragma once

#include "engine/core/Behaviour.h"
#include "shell/GAMESTATE.h"

// A root screen. GameManager::SetGameState is the only caller of StartUI and EndUI.
class UI_Base : public engine::Behaviour {
public:
    GAMESTATE m_GameState = GAMESTATE::Main;

    virtual void StartUI() = 0;
    virtual void EndUI() = 0;

protected:
    void OnDestroy() override { EndUI(); }
};
