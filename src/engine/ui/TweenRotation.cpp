/*
 * Blends angles as plain numbers: 350 to 10 turns back through 180.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenRotation::Write(float value) {
    transform().SetLocalRotation(Mathf::LerpUnclamped(from(), to(), value));
}

}  // namespace engine
