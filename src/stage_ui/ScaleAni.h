#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

// A breathing pulse on its object, switched on and off: the highlight of a mark that has
// just appeared.
class ScaleAni : public engine::Behaviour {
public:
    static constexpr float PeakScale = 1.15f;
    static constexpr float HalfBeat = 0.35f;

    void ScaleAnichk();
    // Back to rest at full size.
    void Scaleidlechk();
    bool Pulsing() const { return m_Pulse.IsActive(); }

private:
    engine::Tween m_Pulse;
};
