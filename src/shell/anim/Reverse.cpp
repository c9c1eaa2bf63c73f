/*
 * Flips the object by tweening an angle that is kept between plays, so each play turns it the
 * other way.
 */
#include "shell/anim/Reverse.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

void Reverse::Awake() {
    unflippedScaleX_ = transform().localScale().x;
}

void Reverse::ApplyAngle(float degrees) {
    yAngle = degrees;
    engine::Vector3 scale = transform().localScale();
    // The cosine takes the width from 1 at 0 degrees through 0.5 at 60 and 0 at 90 to -1 at 180,
    // times the original X scale.
    scale.x = unflippedScaleX_ * std::cos(degrees * engine::Mathf::Deg2Rad);
    transform().SetLocalScale(scale);
}

void Reverse::Actor() {
    StartMotion([this] { return Play(); });
}

engine::Routine Reverse::Play() {
    while (true) {
        co_await Wait(RepeatTime);
        const float to = yAngle == 180 ? 0.0f : 180.0f;
        tween_ = engine::Tween::Value(yAngle, to, RepeatTime, [this](float v) {
                     ApplyAngle(v);
                 }).SetTarget(transform());
        if (!IsLoop) break;
        co_await Wait(DelayTime);
    }
    m_IsPlay = false;
}
