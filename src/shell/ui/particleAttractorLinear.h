#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/view/ParticleModules.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Draws the live particles of its particle system toward a target, each frame by the
// fraction speed x frame time of the distance left.
class particleAttractorLinear : public engine::Behaviour {
public:
    engine::ParticleSystem* ps = nullptr;
    engine::Transform* target = nullptr;
    float speed = 5;
    std::vector<engine::Particle> m_Particles;
    int numParticlesAlive = 0;

protected:
    void Start() override;
    void Update() override;
};
