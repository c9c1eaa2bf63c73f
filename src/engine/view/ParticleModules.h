#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/view/Gradient.h"

namespace engine {

// A value that is constant (min == max) or drawn evenly from [min, max] per particle.
struct ParticleRange {
    float min = 1;
    float max = 1;

    static ParticleRange Constant(float value) { return {value, value}; }
    static ParticleRange Between(float a, float b) { return {a, b}; }
    float Pick(RandomGenerator& random) const;
};

// The start colour: one colour, or a gradient read at the system's playback position
// (time over duration) when the particle is born.
struct ParticleColor {
    Color color = Color::white();
    Gradient gradient;
    bool useGradient = false;

    static ParticleColor Solid(Color c) { return {c, {}, false}; }
    static ParticleColor Over(Gradient g) { return {Color::white(), std::move(g), true}; }
};

struct ParticleMain {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    // Seconds.
    ParticleRange startLifetime = ParticleRange::Constant(5);
    // Local units per second along the emission direction.
    ParticleRange startSpeed = ParticleRange::Constant(5);
    // Local units across; every size is multiplied by startSizeMultiplier.
    ParticleRange startSize = ParticleRange::Constant(1);
    float startSizeMultiplier = 1;
    ParticleColor startColor;
    // Times 9.81 local units per second squared, downward.
    float gravityModifier = 0;
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

struct ParticleEmission {
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
};

// Cone: from the origin, in directions up to `angle` degrees either side of local up.
// Box: from anywhere in a box of `scale` centred on the origin, straight up.
struct ParticleShape {
    enum class Kind { Cone, Box };
    Kind kind = Kind::Cone;
    float angle = 25;
    Vector3 scale = Vector3::one();
};

// The sprite as a sheet of tilesX x tilesY frames, numbered from the top-left along rows;
// each particle shows one frame, drawn from [startFrameMin, startFrameMax].
struct ParticleTextureSheet {
    std::string sprite;
    int tilesX = 1;
    int tilesY = 1;
    int startFrameMin = 0;
    int startFrameMax = 0;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Color::white();
    int frame = 0;
};

}  // namespace engine
