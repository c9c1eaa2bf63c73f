#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the local scale from `from` to `to`.
class TweenScale : public UITweener {
public:
    Vector3 from() const { return from_; }
    void SetFrom(Vector3 from) { from_ = from; }
    Vector3 to() const { return to_; }
    void SetTo(Vector3 to) { to_ = to; }

protected:
    void Write(float value) override;

private:
    Vector3 from_ = Vector3::one();
    Vector3 to_ = Vector3::one();
};

}  // namespace engine
