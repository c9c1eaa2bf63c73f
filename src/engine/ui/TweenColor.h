#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the colour of the colour target on its object (a widget, panel or sprite renderer).
class TweenColor : public UITweener {
public:
    Color from() const { return from_; }
    void SetFrom(Color from) { from_ = from; }
    Color to() const { return to_; }
    void SetTo(Color to) { to_ = to; }

protected:
    void Write(float value) override;

private:
    Color from_ = Color::white();
    Color to_ = Color::white();
};

}  // namespace engine
