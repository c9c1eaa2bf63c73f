/*
 * Pulses a sprite's brightness, either for a set time or until it is stopped or disabled.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

// A brightness pulse laid over a piece's sprite for a while.
class SignEffect : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_Sr = nullptr;
    // Length of the pulse started by Play; Init does not use it.
    float m_Time = 0;

    void Play(engine::SpriteRenderer& render, float brightness, float time);
    void Init(const engine::SpriteRenderer& render, float brightness);
    void SetSprite(std::string sprite);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Co_AdditiveEffect(float brightness);
    void Stop();

    // Kept so that Stop can end a timed pulse early.
    engine::RoutineHandle m_Routine;
};
