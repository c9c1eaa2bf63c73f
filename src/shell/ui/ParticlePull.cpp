/*
 * Copies a system's live particles into the caller's buffer, moves each one toward a goal and
 * writes them back. The goal is first brought into the system's own space, so both ends of the
 * move share one frame.
 */
#include "shell/ui/ParticlePull.h"

#include <algorithm>
#include <span>

#include "engine/core/Transform.h"
#include "engine/view/ParticleSystem.h"

int PullParticles(engine::ParticleSystem& system, const engine::Transform& target, float fraction,
                  bool stop, std::vector<engine::Particle>& buffer) {
    const auto live = system.particles();
    buffer.resize(static_cast<std::size_t>(std::max(system.main().maxParticles, 0)));
    const std::size_t alive = std::min(live.size(), buffer.size());
    std::copy_n(live.begin(), alive, buffer.begin());
    // Particles live in the system's local space.
    const engine::Vector3 goal = system.transform().InverseTransformPoint(target.position());
    for (std::size_t i = 0; i < alive; ++i) {
        engine::Particle& particle = buffer[i];
        // With fraction 0.25 and 8 units left, the particle moves 2.
        particle.position = particle.position + (goal - particle.position) * fraction;
        if (stop) particle.velocity = engine::Vector3{};
    }
    system.SetParticles(std::span<const engine::Particle>(buffer.data(), alive));
    return static_cast<int>(alive);
}
