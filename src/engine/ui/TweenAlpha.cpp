/*
 * Clamps after the unclamped blend: from 0 to 1, a value of 1.1 writes alpha 1.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

void TweenAlpha::Write(float value) {
    if (auto* target = GetComponent<IColorTarget>())
        target->SetAlpha(Mathf::Clamp01(Mathf::LerpUnclamped(from(), to(), value)));
}

}  // namespace engine
