#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the local position from `from` to `to`.
class TweenPosition : public UIValueTweener<Vector3> {
public:
    TweenPosition() : UIValueTweener(Vector3{}) {}

protected:
    void Write(float value) override;
};

}  // namespace engine
