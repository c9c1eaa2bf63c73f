#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}

// Plays its animation while it is enabled.
class PlayOnEnable : public engine::Behaviour {
public:
    engine::Animation* myAnimation = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
