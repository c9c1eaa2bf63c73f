#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

// The world-map object's switch to the car-port screen.
class WorldMap_UI : public engine::Behaviour {
public:
    // Hides the world map and shows the car-port screen.
    void openCarPort();

    engine::GameObject* CarPort = nullptr;
};
