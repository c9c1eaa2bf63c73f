#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class UITweener;
}

// Replays the UI tweeners of its object, and puts them and the object back where they
// started when it is switched off.
class UITweenerResetter : public engine::Behaviour {
public:
    bool usingDefault = true;
    engine::Vector3 defaultPosition;
    engine::Vector3 defaultScale;
    // Angles in degrees; the scene turns about z only.
    engine::Vector3 defaultRotation;
    std::vector<engine::UITweener*> Tweeners;

    void Play(bool withReset);

protected:
    void Awake() override;
    void OnDisable() override;
};
