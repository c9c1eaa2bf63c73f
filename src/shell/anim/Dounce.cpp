/*
 * Bounces an object with two relative tweens and starts an optional named effect along with the
 * upward one. Init finds the effect, Play times the moves and EffectActor fits the effect to them.
 */
#include "shell/anim/Dounce.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"
#include "shell/anim/AnimationManager.h"
#include "shell/anim/MyTweenerActor.h"

namespace {

float Draw(float max) {
    return engine::Random::Effects().Range(0.0f, max);
}

}  // namespace

float Dounce::DelayTime() const {
    return RandomStartDelay ? Draw(m_DelayTime) : m_DelayTime;
}

void Dounce::Awake() {
    m_StartPos = transform().localPosition();
}

void Dounce::Init() {
    if (Effect != nullptr) return;
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (shared == nullptr) return;
    // A looping bounce asks for its own copy, since a shared effect is moved under whichever
    // object plays it.
    Effect = IsLoop ? shared->Copy(gameObject()) : shared;
}

void Dounce::Actor() {
    // Playing from the call on, so a second call during the random start delay is ignored.
    StartMotion([this] { return Play(); });
}

engine::Routine Dounce::Play() {
    if (RandomStartDelay) co_await Wait(Draw(RepeatTime + m_DelayTime));
    while (true) {
        co_await Wait(DelayTime());
        // Tweens are not awaited, so this wait lets the previous upward move land first. With the
        // defaults the fall starts at 1.1 s and the rise at 2.1 s.
        co_await Wait(RepeatTime);
        tween = MoveYBy(-MoveMultiply * static_cast<float>(DownMove), RepeatTime, Snapping);
        co_await Wait(RepeatTime);
        tween = MoveYBy(MoveMultiply * static_cast<float>(UpMove), RepeatTime, Snapping);
        EffectActor();
        if (!IsLoop) break;
    }
    m_IsPlay = false;
}

void Dounce::EffectActor() {
    if (Effect == nullptr || Effect->IsPlay()) return;
    // The effect lasts one delay plus one move, 1.1 s with the defaults.
    Effect->RepeatTime = DelayTime() + RepeatTime;
    for (engine::UITweener* tweener : Effect->Tweeners) tweener->SetDuration(Effect->RepeatTime);
    Effect->Size = EffectSize;
    Effect->PlaceUnder(gameObject());
    // Must follow PlaceUnder, which resets the scale to one; Actor then applies Size.
    Effect->Actor();
}

void Dounce::Restore() {
    tween.Pause();
    if (!(m_StartPos == engine::Vector3{})) transform().SetLocalPosition(m_StartPos);
}
