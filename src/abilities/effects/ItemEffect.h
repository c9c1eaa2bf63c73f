#pragma once

#include <array>

#include "data/enums/ColorType.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The swap sparkle and burst powder of a piece.
class ItemEffect : public engine::Behaviour {
public:
    engine::ParticleSystem* touch = nullptr;
    engine::ParticleSystem* Switching_Circle = nullptr;
    engine::ParticleSystem* Switching_Shine = nullptr;
    engine::ParticleSystem* brustRing = nullptr;
    engine::ParticleSystem* Powder = nullptr;
    engine::ParticleSystem* Flash = nullptr;
    // Ordered orange, red, yellow, purple, blue, green.
    std::array<engine::Color, 6> m_ListColor{};

    ItemEffect();

    void SwitchEffect(engine::Vector3 pos);
    void BrustEffect(engine::Vector3 pos, ColorType color);
    void BrustEffect_NotPiece(engine::Vector3 pos, ColorType color);
    void TouchEffect(const engine::GameObject& target);
    void Restore();
    // The entry of m_ListColor a piece colour takes; -1 for none.
    static int ListColorIndex(ColorType color);

private:
    void Reset(engine::Vector3 pos);
};
