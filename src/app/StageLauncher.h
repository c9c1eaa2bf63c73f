#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Developer start of one stage: once the start-up sequence has left the title screen, opens
// the stage screen and starts the stage.
class StageLauncher : public engine::Behaviour {
public:
    int m_Stage = 1;
    // Nobody reads a headless run's goals popup: it is closed as soon as it shows.
    bool m_CloseGoals = false;

protected:
    void Start() override;

private:
    engine::Routine Co_Launch();
};
