#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// Closes the popup it sits on in two phases: a closing animation, then its end handler,
// which pops the popup and carries the stage flow on (towards the world map or straight into
// the next stage, back into the running game, restarting it when asked). The slides of the
// child and banner popups are here too: each popup carries one closer.
class Parent_Pop : public engine::Behaviour {
public:
    enum class Motion { Down, Up, Shrink };

    // Run once after the next world-map pop, then cleared.
    static inline std::function<void()> OnPopupPoped;

    // The popup's index in the hub; set by the scene that builds it.
    int m_Index = -1;

    // Slides out downwards, then Popup_pop_WorldMap.
    void MoveToBottom();
    // Shrinks back into the game, then Popup_pop_Game.
    void ComeBackGame();
    // Slides out upwards, then Popup_pop_Top.
    void MoveToTop();
    // Plays the closing motion, then runs `end`. Ignored while a closing runs, so a second
    // tap on a closing popup does nothing.
    void Close(Motion motion, std::function<void()> end);
    // Between a closing's start and its end handler.
    bool closing() const { return m_Closing; }
    // The popup on `popup` is closing (or has no closer): its buttons have been answered.
    static bool Closing(const engine::GameObject& popup);

    void Popup_pop_WorldMap();
    void Popup_pop_Game();
    void Popup_pop_Top();
    // Pops this popup.
    void Popup_pop();

protected:
    void OnDisable() override;

private:
    void Rest();

    bool m_Closing = false;
};
