#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Plays one effect when its object is activated, after Delay seconds when Delay is set.
class SoundPlayer : public engine::Behaviour {
public:
    SoundPlayer();

    bool ignoreAutoEvent = false;
    std::string ClipName;
    float Volume = 1;
    float Delay = 0;

    void Play();

protected:
    void OnEnable() override;
};
