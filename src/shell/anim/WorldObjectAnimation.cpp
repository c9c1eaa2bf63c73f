/*
 * Ties the motions to enabling, starting and disabling, with m_IsPlay keeping each to one run at a
 * time.
 */
#include "shell/anim/WorldObjectAnimation.h"

#include "engine/core/GameObject.h"

void WorldObjectAnimation::OnEnable() {
    if (IsLoop) Actor();
}

void WorldObjectAnimation::Start() {
    Init();
    // Catches a motion that could not start in OnEnable before Init; one already running ignores
    // this call.
    if (IsLoop) Actor();
}

void WorldObjectAnimation::OnDisable() {
    Restore();
    // Otherwise the next Actor call would be ignored.
    m_IsPlay = false;
}

engine::Routine WorldObjectAnimation::Wait(float seconds) {
    if (seconds > 0) co_await engine::WaitForSeconds{seconds};
}

void WorldObjectAnimation::StartMotion(const std::function<engine::Routine()>& motion) {
    if (!gameObject().activeInHierarchy() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(motion());
}

engine::Tween WorldObjectAnimation::MoveYBy(float offset, float duration, bool snapping) {
    return engine::Tween::LocalMoveY(transform(), offset, duration)
        .SetRelative()
        .SetSnapping(snapping);
}
