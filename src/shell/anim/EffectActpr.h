#pragma once

#include <string>

#include "shell/anim/WorldObjectAnimation.h"

namespace engine {
class Transform;
}
class MyTweenerActor;

// Plays a registered sprite effect at its pivot.
class EffectActpr : public WorldObjectAnimation {
public:
    std::string EffectName;
    engine::Transform* Pivot = nullptr;
    MyTweenerActor* AnimationActor = nullptr;

    bool IsPlay() const override;
    void Actor() override;
    void Init() override;
};
