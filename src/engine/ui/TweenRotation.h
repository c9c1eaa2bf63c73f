#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the local rotation about z, in degrees from `from` to `to`.
class TweenRotation : public UITweener {
public:
    float from() const { return from_; }
    void SetFrom(float from) { from_ = from; }
    float to() const { return to_; }
    void SetTo(float to) { to_ = to; }

protected:
    void Write(float value) override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
