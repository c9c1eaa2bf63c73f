#pragma once

#include <span>
#include <vector>

#include "engine/render/GeometryBatch.h"
#include "engine/view/Drawable.h"
#include "engine/view/ParticleModules.h"

namespace engine {

// Particles born by rate and bursts over each `duration` of play, moving in the system's
// local space under gravity, drawn as one geometry batch of textured quads. Stop ends the
// emission and lets the live particles run out; isPlaying stays true until they have.
// Randomness comes from the effects generator, never the gameplay one.
class ParticleSystem : public Drawable {
public:
    ParticleMain& main() { return main_; }
    ParticleEmission& emission() { return emission_; }
    ParticleShape& shape() { return shape_; }
    ParticleTextureSheet& textureSheet() { return sheet_; }
    const ParticleMain& main() const { return main_; }

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current pass of the duration.
    float time() const { return time_; }
    std::size_t particleCount() const { return particles_.size(); }

    std::span<const Particle> particles() const { return particles_; }
    // Replaces the live particles (at most maxParticles); ones with no lifetime left die
    // in the next update.
    void SetParticles(std::span<const Particle> particles);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingDepth() const override { return sortingOrder_; }

    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitBursts(float from, float to, bool inclusive);
    Particle Spawn();

    ParticleMain main_;
    ParticleEmission emission_;
    ParticleShape shape_;
    ParticleTextureSheet sheet_;
    std::vector<Particle> particles_;
    float time_ = 0;
    float pending_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool freshPass_ = false;
    int sortingOrder_ = 0;
    GeometryBatch batch_;
};

}  // namespace engine
