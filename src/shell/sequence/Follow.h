#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Keeps its object at FollowObj's world position.
class Follow : public engine::Behaviour {
public:
    engine::GameObject* FollowObj = nullptr;

protected:
    void Update() override;
};
