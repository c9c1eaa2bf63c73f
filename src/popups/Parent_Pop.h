#pragma once

#include "engine/core/Behaviour.h"

// Closes the popup it sits on and carries the stage flow on: towards the world map (or
// straight into the next stage) or back into the running game (restarting it when asked).
// The popups close at once, so each exit runs its end handler directly.
class Parent_Pop : public engine::Behaviour {
public:
    void MoveToBottom() { Popup_pop_WorldMap(); }
    void ComeBackGame() { Popup_pop_Game(); }

    void Popup_pop_WorldMap();
    void Popup_pop_Game();
};
