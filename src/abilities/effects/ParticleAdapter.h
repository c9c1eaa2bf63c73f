#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

class ParticleManager;

namespace engine {
class ParticleSystem;
}

// Recolours some systems of a particle effect to the piece colour of every indexed play
// (the index played is the colour less one), paled to one saturation.
class ParticleAdapter : public engine::Behaviour {
public:
    ParticleManager* TargetParticle = nullptr;
    std::vector<engine::ParticleSystem*> TargetParticleSystems;
    float Saturation = 92;

    // Hue and value of the colour kept, saturation replaced by `saturation` (0..1).
    static engine::Color ParticleColorConvert(engine::Color color, float saturation);
    void OnPlayCalled(engine::Vector3 pos, int color_index);

protected:
    void Awake() override;
};
