/*
 * Starts the animation on enabling and stops it on disabling, looking it up on the same object
 * when none is set.
 */
#include "shell/sequence/PlayOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"

void PlayOnEnable::OnEnable() {
    if (myAnimation == nullptr) myAnimation = gameObject().GetComponent<engine::Animation>();
    if (myAnimation != nullptr) myAnimation->Play();
}

void PlayOnEnable::OnDisable() {
    if (myAnimation != nullptr) myAnimation->Stop();
}
