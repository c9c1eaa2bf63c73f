#pragma once

#include "engine/base/Math.h"
#include "shell/anim/WorldObjectAnimation.h"

// A squash: the Y scale down to MinScale and back up to MaxScale.
class Spring : public WorldObjectAnimation {
public:
    engine::Vector3 m_StartScale;
    float MaxScale = 1;
    float MinScale = 0.9f;
    float DelayTime = 0;
    float RepeatTime = 0.2f;

    void Actor() override;

protected:
    void Awake() override;
    void Restore() override;

private:
    engine::Routine Play();
    engine::Tween tween_;
};
