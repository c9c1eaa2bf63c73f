/*
 * Swings Terget between two angles with a pair of timed tweens; Terget is the object itself unless
 * one is set.
 */
#include "shell/anim/Rocking.h"

#include "engine/core/GameObject.h"

void Rocking::Awake() {
    m_StartPos = transform().localPosition();
}

void Rocking::Init() {
    if (Terget == nullptr) Terget = &gameObject();
}

void Rocking::Actor() {
    // OnEnable can call this before Start has run Init, and Play needs Terget.
    Init();
    StartMotion([this] { return Play(); });
}

engine::Routine Rocking::Play() {
    while (true) {
        co_await Wait(DelayTime);
        co_await Wait(RepeatTime);
        tween_ = engine::Tween::LocalRotate(Terget->transform(), static_cast<float>(RotateZ_Min),
                                            RepeatTime);
        co_await Wait(RepeatTime);
        tween_ = engine::Tween::LocalRotate(Terget->transform(), static_cast<float>(RotateZ_Max),
                                            RepeatTime);
        if (!IsLoop) break;
    }
    m_IsPlay = false;
}

void Rocking::Restore() {
    tween_.Kill();
    if (!(m_StartPos == engine::Vector3{})) transform().SetLocalPosition(m_StartPos);
    // Ends a Play that is still in one of its waits, so it cannot start another swing.
    StopAllCoroutines();
}
