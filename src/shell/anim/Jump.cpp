/*
 * Times a rise and a fall around two squashes by the object's Spring; without a Spring, Actor does
 * nothing.
 */
#include "shell/anim/Jump.h"

#include "engine/core/GameObject.h"
#include "shell/anim/Spring.h"

void Jump::Awake() {
    m_StartPos = transform().localPosition();
    Init();
}

void Jump::Init() {
    if (m_Spring == nullptr) m_Spring = gameObject().GetComponent<Spring>();
}

void Jump::Actor() {
    if (m_Spring != nullptr) StartMotion([this] { return Play(); });
}

engine::Routine Jump::Squash() {
    const bool looping = m_Spring->IsLoop;
    m_Spring->IsLoop = false;
    m_Spring->Actor();
    m_Spring->IsLoop = looping;
    co_await Wait(2 * m_Spring->RepeatTime);
}

engine::Routine Jump::Play() {
    while (true) {
        co_await Wait(DelayTime);
        co_await Squash();
        tween_ = MoveYBy(static_cast<float>(UpMove), RepeatTime, Snapping);
        co_await Wait(RepeatTime);
        tween_ = MoveYBy(-static_cast<float>(DownMove), RepeatTime, Snapping);
        // The second squash overlaps the fall. With the defaults it starts 0.2 s into the 0.6 s
        // fall and Squash waits 0.4 s, so both end together.
        co_await Wait(RepeatTime - 2 * m_Spring->RepeatTime);
        co_await Squash();
        if (!IsLoop) break;
    }
    m_IsPlay = false;
}

void Jump::Restore() {
    tween_.Kill();
    // An all-zero start position counts as not recorded and is not written back.
    if (!(m_StartPos == engine::Vector3{})) transform().SetLocalPosition(m_StartPos);
}
