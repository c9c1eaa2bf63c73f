#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/view/ParticleModules.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// After Delay, every RunInterval, stops the live particles and moves them MoveRate of the
// way toward the target.
class ParticleMove : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    float MoveRate = 0.1f;
    float Delay = 0;
    float RunInterval = 0.016f;
    engine::WaitForSeconds WaitInterval;
    engine::ParticleSystem* MyParticleSystem = nullptr;
    std::vector<engine::Particle> m_Particles;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Run();
};
