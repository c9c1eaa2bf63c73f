#pragma once

#include <vector>

#include "engine/view/ParticleModules.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// Moves every live particle of the system the fraction of the way to the target's world
// position, through `buffer` (as large as the system's particle limit); with stop their
// velocity becomes zero. Returns how many particles are alive.
int PullParticles(engine::ParticleSystem& system, const engine::Transform& target, float fraction,
                  bool stop, std::vector<engine::Particle>& buffer);
