#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Springs its object's local position to a target, easing out, and switches itself off
// when it arrives (within 0.1 units): "enabled" reads as "still moving". On a scroll view's
// panel it moves through the scroll view, so the clip rectangle stays put. Runs on
// unscaled time, like the rest of the UI.
class SpringPanel : public Behaviour {
public:
    // The object's spring (added when it has none), aimed at `target` and switched on.
    static SpringPanel* Begin(GameObject& object, Vector3 target, float strength);

    Vector3 target() const { return target_; }
    void SetTarget(Vector3 target) { target_ = target; }
    float strength() const { return strength_; }
    void SetStrength(float strength) { strength_ = strength; }

    // Called once each time it arrives.
    std::function<void()> onFinished;

protected:
    void Update() override;

private:
    void MoveTo(Vector3 position);

    Vector3 target_;
    float strength_ = 10;
};

}  // namespace engine
