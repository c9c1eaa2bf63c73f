/*
 * Replaces all three axes of the local scale on each write.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenScale::Write(float value) {
    transform().SetLocalScale(Vector3::Lerp(from(), to(), value));
}

}  // namespace engine
