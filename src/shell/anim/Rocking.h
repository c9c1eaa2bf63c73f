#pragma once

#include "engine/base/Math.h"
#include "shell/anim/WorldObjectAnimation.h"

namespace engine {
class GameObject;
}

// A rocking: Terget's z angle swings to RotateZ_Min and then to RotateZ_Max.
class Rocking : public WorldObjectAnimation {
public:
    engine::GameObject* Terget = nullptr;
    engine::Vector3 m_StartPos;
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1;

    void Actor() override;
    void Init() override;

protected:
    void Awake() override;
    void Restore() override;

private:
    engine::Routine Play();
    engine::Tween tween_;
};
