#pragma once

#include "shell/anim/WorldObjectAnimation.h"

// A mirror flip about the vertical axis: the y angle turns from 0 to 180 or back. The
// scene is flat, so the turn shows as the X scale passing through zero to its mirror.
class Reverse : public WorldObjectAnimation {
public:
    float DelayTime = 1;
    float RepeatTime = 0.1f;
    // Degrees about the vertical axis, 0 or 180 at rest.
    float yAngle = 0;

    void Actor() override;

protected:
    void Awake() override;

private:
    engine::Routine Play();
    void ApplyAngle(float degrees);

    float unflippedScaleX_ = 1;
    engine::Tween tween_;
};
