/*
 * Copies the followed object's position each frame; without one, nothing moves.
 */
#include "shell/sequence/Follow.h"

#include "engine/core/GameObject.h"

void Follow::Update() {
    if (FollowObj != nullptr) transform().SetPosition(FollowObj->transform().position());
}
