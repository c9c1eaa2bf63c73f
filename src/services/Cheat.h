#pragma once

#include "engine/core/Behaviour.h"

// Developer test actions.
class Cheat : public engine::Behaviour {
public:
    static Cheat* Instance;

    // Read by the stage HUD's bonus-time display.
    bool ShowLeftMove = false;

    Cheat();
    ~Cheat() override;

    // A full-screen advert, and a random score of 10000 to 19999 for the score achievements.
    void TestCase1();
    void TestCase2(float TimeScale);
};
