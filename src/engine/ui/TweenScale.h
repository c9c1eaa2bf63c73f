#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the local scale from `from` to `to`.
class TweenScale : public UIValueTweener<Vector3> {
public:
    TweenScale() : UIValueTweener(Vector3::one()) {}

protected:
    void Write(float value) override;
};

}  // namespace engine
