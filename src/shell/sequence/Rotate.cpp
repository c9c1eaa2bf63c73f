/*
 * Adds a frame-time-scaled turn about z each frame.
 */
#include "shell/sequence/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Rotate::Update() {
    const float length = Axis.magnitude();
    if (length <= 1e-5f) return;
    // Axis (0, 3, 4) has length 5, so Speed 90 turns 72 degrees per second.
    const float turn = Axis.z / length * Speed * engine::Time::deltaTime();
    transform().SetLocalRotation(transform().localRotation() + turn);
}
