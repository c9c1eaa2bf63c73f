/*
 * Hands playing over to the effect registered as EffectName; until Init has found it, Actor does
 * nothing and IsPlay reports this object's own flag.
 */
#include "shell/anim/EffectActpr.h"

#include "engine/core/GameObject.h"
#include "shell/anim/AnimationManager.h"
#include "shell/anim/MyTweenerActor.h"

bool EffectActpr::IsPlay() const {
    return AnimationActor != nullptr ? AnimationActor->IsPlay() : m_IsPlay;
}

void EffectActpr::Init() {
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (shared == nullptr) return;
    AnimationActor = IsLoop ? shared->Copy(gameObject()) : shared;
    // Set on the effect itself, whose own coroutine does the repeating.
    AnimationActor->IsLoop = IsLoop;
}

void EffectActpr::Actor() {
    if (AnimationActor == nullptr || AnimationActor->IsPlay()) return;
    AnimationActor->PlaceUnder(Pivot != nullptr ? Pivot->gameObject() : gameObject());
    AnimationActor->Actor();
}
