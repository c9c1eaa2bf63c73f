/*
 * Plays one of several bursts on a pooled object and then hands the object back. Each play first
 * goes through Reset, starts a single particle system and schedules Restore by name for when its
 * time is up.
 */
#include "abilities/effects/ItemEffect.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/ParticleSystem.h"

namespace {

constexpr float kSwitchLife = 1.0f;
constexpr float kBrustLife = 1.5f;
constexpr float kTouchLife = 1.0f;
constexpr float kDepth = -1.0f;

}  // namespace

// The name must match the string given to Invoke.
ItemEffect::ItemEffect() {
    RegisterMethod("Restore", [this] { Restore(); });
}

int ItemEffect::ListColorIndex(ColorType color) {
    switch (color) {
        case ColorType::RED:
            return 1;
        case ColorType::YELLOW:
            return 2;
        case ColorType::GREEN:
            return 5;
        case ColorType::BLUE:
            return 4;
        case ColorType::PURPLE:
            return 3;
        case ColorType::ORANGE:
            return 0;
        default:
            return -1;
    }
}

// A reused copy may still hold particles from its last play, so every system is stopped and
// cleared.
void ItemEffect::Reset(engine::Vector3 pos) {
    transform().SetLocalPosition(pos);
    for (engine::ParticleSystem* system :
         {touch, Switching_Circle, Switching_Shine, brustRing, Powder, Flash}) {
        if (system == nullptr) continue;
        system->Stop();
        system->Clear();
    }
}

void ItemEffect::SwitchEffect(engine::Vector3 pos) {
    Reset(pos + engine::Vector3{0, 0, kDepth});
    if (Switching_Shine != nullptr) Switching_Shine->Play();
    Invoke("Restore", kSwitchLife);
}

void ItemEffect::BrustEffect(engine::Vector3 pos, ColorType color) {
    // Replaces z, whereas SwitchEffect adds to it: z = 2 becomes -1 here and 1 there.
    Reset({pos.x, pos.y, kDepth});
    const int index = ListColorIndex(color);
    if (Powder != nullptr) {
        // Colours without a slot leave Powder's start colour as it was.
        if (index >= 0)
            Powder->main().startColor =
                engine::ParticleColor::Solid(m_ListColor[static_cast<std::size_t>(index)]);
        Powder->Play();
    }
    Invoke("Restore", kBrustLife);
}

void ItemEffect::BrustEffect_NotPiece(engine::Vector3 pos, ColorType color) {
    BrustEffect(pos, color);
}

void ItemEffect::TouchEffect(const engine::GameObject& target) {
    Reset({});
    // Set after Reset, which would otherwise overwrite it with the local origin.
    transform().SetPosition(target.transform().position() + engine::Vector3{0, 0, kDepth});
    if (touch != nullptr) touch->Play();
    Invoke("Restore", kTouchLife);
}

void ItemEffect::Restore() {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}
