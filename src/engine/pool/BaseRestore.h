#pragma once

#include "engine/core/Behaviour.h"

// Gives its own object back to the pool, at once or after a time.
class BaseRestore : public engine::Behaviour {
public:
    BaseRestore();

    void Restore();
    // Replaces any pending return by one `time` seconds (game time) from now.
    void SetRestoreTime(float time);
};

// Returns its object RestoreTime seconds after each activation.
class EffectRestore : public BaseRestore {
public:
    float RestoreTime = 1;

protected:
    void OnEnable() override;
};
