/*
 * Looks up the particle system once, then pulls its particles every frame.
 */
#include "shell/ui/particleAttractorLinear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/ParticleSystem.h"
#include "shell/ui/ParticlePull.h"

void particleAttractorLinear::Start() {
    ps = gameObject().GetComponent<engine::ParticleSystem>();
}

void particleAttractorLinear::Update() {
    if (ps == nullptr || target == nullptr) return;
    // At speed 5 and a 0.02 s frame the fraction is 0.1.
    numParticlesAlive =
        PullParticles(*ps, *target, speed * engine::Time::deltaTime(), false, m_Particles);
}
