#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the colour of the colour target on its object (a widget, panel or sprite renderer).
class TweenColor : public UIValueTweener<Color> {
public:
    TweenColor() : UIValueTweener(Color::white()) {}

protected:
    void Write(float value) override;
};

}  // namespace engine
