#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class ParticleSystem;
class UIPanel;
}  // namespace engine

// Puts a particle system into the draw order of the UI panel that holds it, just above the
// panel's lowest widgets, so that particles can show between UI widgets.
class ParticleOnUIPanel : public engine::Behaviour {
public:
    // Left empty: the nearest panel on the object or above it.
    engine::UIPanel* m_UIPanel = nullptr;
    // Left empty: the first system on the object or below it.
    engine::ParticleSystem* m_Particle = nullptr;

protected:
    void Awake() override;
    void Start() override;
};
