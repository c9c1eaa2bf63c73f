#pragma once

#include "engine/core/Behaviour.h"

// The PVP match client: one scene object that lives across scene loads.
class PVP_Manager : public engine::Behaviour {
public:
    // The client of the loaded scenes, made when there is none; never null.
    static PVP_Manager* Instance();

    PVP_Manager();
    ~PVP_Manager() override;

    // A PVP match is being played.
    bool isPlayingPVP = false;
};
