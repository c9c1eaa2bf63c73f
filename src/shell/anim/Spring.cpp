/*
 * Squashes and stretches the Y scale with two timed tweens.
 */
#include "shell/anim/Spring.h"

#include "engine/core/GameObject.h"

void Spring::Awake() {
    m_StartScale = transform().localScale();
}

void Spring::Actor() {
    StartMotion([this] { return Play(); });
}

engine::Routine Spring::Play() {
    while (true) {
        // Lets an earlier stretch finish. With the defaults the squash starts at 0.2 s and the
        // stretch at 0.4 s.
        co_await Wait(RepeatTime);
        tween_ = engine::Tween::ScaleY(transform(), MinScale, RepeatTime);
        co_await Wait(RepeatTime);
        tween_ = engine::Tween::ScaleY(transform(), MaxScale, RepeatTime);
        if (!IsLoop) break;
        co_await Wait(DelayTime);
    }
    m_IsPlay = false;
}

void Spring::Restore() {
    tween_.Kill();
    if (!(m_StartScale == engine::Vector3{})) transform().SetLocalScale(m_StartScale);
}
