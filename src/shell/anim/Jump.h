#pragma once

#include "engine/base/Math.h"
#include "shell/anim/WorldObjectAnimation.h"

class Spring;

// A jump: a squash by the Spring on the same object, a rise by UpMove, a fall by DownMove
// and another squash.
class Jump : public WorldObjectAnimation {
public:
    Spring* m_Spring = nullptr;
    engine::Vector3 m_StartPos;
    int UpMove = 10;
    int DownMove = 10;
    float DelayTime = 0.2f;
    float RepeatTime = 0.6f;
    bool Snapping = false;

    void Actor() override;
    void Init() override;

protected:
    void Awake() override;
    void Restore() override;

private:
    engine::Routine Play();
    engine::Routine Squash();
    engine::Tween tween_;
};
