#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Shakes its object about where it was made for 1.2 s each time it is activated.
class Shake : public engine::Behaviour {
public:
    static constexpr float kPower = 2;
    static constexpr float kLength = 1.2f;

    engine::Vector3 obj_pos;
    // The offset of the current frame.
    engine::Vector3 delta;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Shaking(float power);
};
