#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteFrameAnimation;
}

// A sprite-frame animation played once at a position, back to the pool when it has run out.
class SprAnimManager : public engine::Behaviour {
public:
    engine::SpriteFrameAnimation* spranim = nullptr;

    void Play(engine::Vector3 pos);
    void Restore();

protected:
    void Awake() override;
    void Update() override;
};
