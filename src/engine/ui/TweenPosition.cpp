/*
 * Replaces all three axes of the local position on each write.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenPosition::Write(float value) {
    transform().SetLocalPosition(Vector3::Lerp(from(), to(), value));
}

}  // namespace engine
