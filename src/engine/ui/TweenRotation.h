#pragma once

#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the local rotation about z, in degrees from `from` to `to`.
class TweenRotation : public UIValueTweener<float> {
public:
    TweenRotation() : UIValueTweener(0) {}

protected:
    void Write(float value) override;
};

}  // namespace engine
