#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

// Spins its object about Axis at Speed degrees per second. The scene turns about z only,
// so only the axis' z share turns it (an axis in the x-y plane leaves it still).
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 Axis{0, 0, 1};
    float Speed = 1;

protected:
    void Update() override;
};
