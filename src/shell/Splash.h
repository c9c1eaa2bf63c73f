#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The logo scene: shows the first logo for 0.9 s and the company logo for 0.1 s, then
// loads the match scene.
class Splash : public engine::Behaviour {
public:
    engine::GameObject* googlelogo = nullptr;
    engine::GameObject* companylogo = nullptr;
    // The drawable size the scene asks for: width by width x 16 / 9.
    int screenWidth = 0;
    int screenHeight = 0;

    engine::Routine CompanylogoStart();

protected:
    void Awake() override;
    void Start() override;
};

// Created in the logo scene and kept across the scene change; the title screen destroys it
// when loading ends.
class Timechk : public engine::Behaviour {
public:
    static Timechk* instance;
    bool isLoadingChek = true;
    float LogoTime = 0;

    ~Timechk() override;
    void Destroy();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
