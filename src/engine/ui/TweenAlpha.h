#pragma once

#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the alpha of the colour target on its object (a widget, panel or sprite renderer).
class TweenAlpha : public UITweener {
public:
    float from() const { return from_; }
    void SetFrom(float from) { from_ = from; }
    float to() const { return to_; }
    void SetTo(float to) { to_ = to; }

protected:
    void Write(float value) override;

private:
    float from_ = 1;
    float to_ = 1;
};

}  // namespace engine
