/*
 * Restarts a frame animation at a position and returns the object to the pool on the first update
 * that finds the animation stopped or missing.
 */
#include "abilities/effects/SprAnimManager.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/SpriteFrameAnimation.h"

void SprAnimManager::Awake() {
    spranim = gameObject().GetComponent<engine::SpriteFrameAnimation>();
}

void SprAnimManager::Play(engine::Vector3 pos) {
    transform().SetLocalPosition(pos);
    if (spranim == nullptr) return;
    // A pooled copy may still stand where its last run ended.
    spranim->Rewind();
    spranim->Play();
}

void SprAnimManager::Update() {
    if (spranim == nullptr || !spranim->isPlaying()) Restore();
}

void SprAnimManager::Restore() {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}
