#pragma once

#include "shell/UI_Base.h"

// The in-stage HUD, root screen of the stage. Counts how often it was started and ended.
class UI_ThreeMatch : public UI_Base {
public:
    // The HUD of the loaded scene; none before its object exists.
    static UI_ThreeMatch* Instance;
    // Set by the title screen on tall screens.
    static bool isFixScale;

    int startCount = 0;
    int endCount = 0;

    UI_ThreeMatch();
    ~UI_ThreeMatch() override;

    void StartUI() override;
    void EndUI() override;

protected:
    void Awake() override;
};
