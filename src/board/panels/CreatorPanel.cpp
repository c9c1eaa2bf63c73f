/*
 * Turns the handle by storing the time of the last spawn and working out the angle on demand, so a
 * new spawn restarts the turn.
 */
#include "board/panels/CreatorPanel.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace {

constexpr float kTurnTime = 0.5f;

}  // namespace

void CreatorPanel::AddAction() {
    m_TurnStart = engine::Time::time();
}

float CreatorPanel::HandleRotation(float now) const {
    if (!m_TurnStart) return 0.0f;
    const float t = (now - *m_TurnStart) / kTurnTime;
    // At 0.5 s t reaches 1 and the angle goes from -360 to 0, which is the same pose.
    if (t < 0.0f || t >= 1.0f) return 0.0f;
    return -360.0f * engine::Easing::Evaluate(engine::Ease::OutQuart, t);
}
