#pragma once

#include <string>

#include "abilities/effects/Color32.h"
#include "data/enums/ColorType.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

class LineEffect;

namespace engine {
class GameObject;
}

// The match scene's entry point for board visuals. Each play makes a short-lived object
// under the manager that removes itself after its play time; nothing keeps a list of them.
class EffectManager : public engine::Behaviour {
public:
    static inline EffectManager* Instance = nullptr;

    // Play times of the placeholder visuals.
    static constexpr float kParticleLife = 1.0f;
    // Particle effects are drawn this far nearer the camera than the position given.
    static constexpr float kParticleZ = -2.0f;

    EffectManager();
    ~EffectManager() override;

    // The display colour of a piece colour; white (and a logged error) outside None..ORANGE.
    static Color32 GetColor(ColorType color);

    void BombEffect(engine::Vector3 position, ColorType color);
    void BombBigEffect(engine::Vector3 position);
    void ItemChangeEffect(engine::Vector3 position);
    // A brightness pulse over the piece sprite at `position` for `time` seconds.
    void SignEffect(engine::Vector3 position, float brightness, float time);
    // A trail that travels with `parent`.
    void ButterflyEffect(engine::GameObject* parent, ColorType color);
    // Handed out unplayed: the caller picks which line to show.
    LineEffect* GetLineEffect();

    // Makes a visual named `name` at `position` that lives for `life` seconds.
    engine::GameObject* Spawn(const std::string& name, engine::Vector3 position,
                              engine::Color color, float life);
};
