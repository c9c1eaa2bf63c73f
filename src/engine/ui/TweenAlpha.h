#pragma once

#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the alpha of the colour target on its object (a widget, panel or sprite renderer).
class TweenAlpha : public UIValueTweener<float> {
public:
    TweenAlpha() : UIValueTweener(1) {}

protected:
    void Write(float value) override;
};

}  // namespace engine
