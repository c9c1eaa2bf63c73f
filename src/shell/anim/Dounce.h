#pragma once

#include <string>

#include "engine/base/Math.h"
#include "shell/anim/WorldObjectAnimation.h"

class MyTweenerActor;

// A bounce: down by DownMove and up by UpMove (both times MoveMultiply), with an optional
// sprite effect at the top.
class Dounce : public WorldObjectAnimation {
public:
    MyTweenerActor* Effect = nullptr;
    std::string EffectName;
    float EffectSize = 1;
    engine::Vector3 m_StartPos;
    int UpMove = 5;
    int DownMove = 5;
    float MoveMultiply = 1;
    float m_DelayTime = 0.1f;
    float RepeatTime = 1;
    bool RandomStartDelay = false;
    bool Snapping = false;
    engine::Tween tween;

    // The start delay: drawn from 0 to m_DelayTime with RandomStartDelay.
    float DelayTime() const;
    void Actor() override;
    void EffectActor();
    void ResetPos() {}

protected:
    void Awake() override;
    void Init() override;
    void Restore() override;

private:
    engine::Routine Play();
};
