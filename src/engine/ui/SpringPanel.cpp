/*
 * Eases an object's local position towards a target in unscaled time and disables itself on
 * arrival. Begin reuses a spring already on the object, so a new call redirects a running move.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

SpringPanel* SpringPanel::Begin(GameObject& object, Vector3 target, float strength) {
    auto* spring = object.GetComponent<SpringPanel>();
    if (spring == nullptr) spring = object.AddComponent<SpringPanel>();
    spring->target_ = target;
    spring->strength_ = strength;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    const Vector3 current = transform().localPosition();
    // Exponential decay makes the path independent of frame rate: strength 10 covers about 63% of
    // the remaining distance in 0.1 s, however many frames that takes.
    const float t = 1 - std::exp(-strength_ * Time::unscaledDeltaTime());
    Vector3 next = Vector3::Lerp(current, target_, t);
    const bool arrived = Vector3::Distance(next, target_) < 0.1f;
    if (arrived) next = target_;
    MoveTo(next);
    if (!arrived) return;
    // Disabled before the callback, so a Begin inside it stays in force.
    SetEnabled(false);
    if (onFinished) {
        const auto finished = onFinished;
        finished();
    }
}

void SpringPanel::MoveTo(Vector3 position) {
    if (auto* scroll = GetComponent<UIScrollView>()) {
        scroll->MoveRelative(position - transform().localPosition());
    } else {
        transform().SetLocalPosition(position);
    }
}

}  // namespace engine
