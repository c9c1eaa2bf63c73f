#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenPosition::Write(float value) {
    transform().SetLocalPosition(Vector3::Lerp(from_, to_, value));
}

}  // namespace engine
