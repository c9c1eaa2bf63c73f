#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The first scene: plays the logo movie (the logo grows in and fades up) and loads the
// scene "logo" 2 s of real time after it started, however slow the frames are.
class LogoMovie : public engine::Behaviour {
public:
    engine::GameObject* movie = nullptr;
    float movieLength = 1.5f;
    float wait = 2;

    engine::Routine PlayMovie();

protected:
    void Start() override;
};
