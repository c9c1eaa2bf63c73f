#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

// The tap event hub: tells listeners (the gravity arrows) that a piece was pressed.
class PlayerInputManager : public engine::Behaviour {
public:
    PlayerInputManager();
    ~PlayerInputManager() override;

    // The one manager; made on first use (kept across scene loads) when the scene has none.
    // Several live managers are all destroyed, with a logged error, and replaced by a new one.
    static PlayerInputManager* Instance();
    static void SendClickEvent();

    // Listeners for piece presses; the id removes one.
    int AddOnClickItem(std::function<void()> listener);
    void RemoveOnClickItem(int id);

private:
    static inline PlayerInputManager* s_Instance = nullptr;
    // Every manager alive, for the look-up of Instance.
    static inline std::vector<PlayerInputManager*> s_Live;
    std::vector<std::pair<int, std::function<void()>>> m_OnClickItem;
    int m_NextId = 1;
};
