/*
 * Looks the colour target up on each write; an object without one is left alone.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

void TweenColor::Write(float value) {
    if (auto* target = GetComponent<IColorTarget>())
        target->SetColor(Color::Lerp(from(), to(), value));
}

}  // namespace engine
