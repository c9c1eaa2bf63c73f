/*
 * Tints the listed particle systems with a pale version of the piece colour an effect is about to
 * play. Awake hooks into the effect's play notification, and each notification looks up the
 * colour, pales it and writes it as the start colour. The notification comes before the systems
 * start, so the new particles already carry the tint.
 */
#include "abilities/effects/ParticleAdapter.h"

#include <algorithm>
#include <cmath>

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ParticleManager.h"
#include "engine/view/ParticleSystem.h"

void ParticleAdapter::Awake() {
    if (TargetParticle != nullptr)
        TargetParticle->AddOnPlayCalled(
            [this](engine::Vector3 pos, int index) { OnPlayCalled(pos, index); });
}

engine::Color ParticleAdapter::ParticleColorConvert(engine::Color color, float saturation) {
    const float value = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    float hue = 0;
    // A near grey has no usable hue and would divide by almost zero, so hue stays 0.
    if (value - low > 1e-6f) {
        const float span = value - low;
        // Hue runs from 0 to 6; adding 6 lifts a negative result, so (1, 0, 0.5) gives 5.5 instead
        // of -0.5.
        if (value == color.r)
            hue = std::fmod((color.g - color.b) / span + 6.0f, 6.0f);
        else if (value == color.g)
            hue = (color.b - color.r) / span + 2.0f;
        else
            hue = (color.r - color.g) / span + 4.0f;
    }
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Adding m brings the largest channel back to value: (1, 0.5, 0) at saturation 0.36 becomes
    // (1, 0.82, 0.64).
    const float m = value - chroma;
    return {r + m, g + m, b + m, color.a};
}

void ParticleAdapter::OnPlayCalled(engine::Vector3 /*pos*/, int color_index) {
    const engine::Color piece =
        EffectManager::GetColor(static_cast<ColorType>(color_index + 1)).ToColor();
    const engine::Color pale = ParticleColorConvert(piece, Saturation / 256.0f);
    for (engine::ParticleSystem* system : TargetParticleSystems) {
        if (system == nullptr) continue;
        engine::ParticleColor& start = system->main().startColor;
        start = engine::ParticleColor::Solid({pale.r, pale.g, pale.b, start.color.a});
    }
}
