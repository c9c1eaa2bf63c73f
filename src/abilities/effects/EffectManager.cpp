#include "abilities/effects/EffectManager.h"

#include "abilities/effects/LineEffect.h"
#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

namespace {

constexpr const char* kBadColor = "여기를 타는건 문제 있음!!";
constexpr float kSignZ = -0.01f;

bool IsKnownColor(ColorType color) {
    const int value = static_cast<int>(color);
    return value >= static_cast<int>(ColorType::None) &&
           value <= static_cast<int>(ColorType::ORANGE);
}

}  // namespace

EffectManager::EffectManager() {
    Instance = this;
}

EffectManager::~EffectManager() {
    if (Instance == this) Instance = nullptr;
}

Color32 EffectManager::GetColor(ColorType color) {
    switch (color) {
        case ColorType::None:
            return {255, 255, 255, 255};
        case ColorType::RED:
            return {253, 98, 101, 255};
        case ColorType::YELLOW:
            return {250, 209, 36, 255};
        case ColorType::GREEN:
            return {89, 223, 40, 255};
        case ColorType::BLUE:
            return {0, 185, 227, 255};
        case ColorType::PURPLE:
            return {243, 97, 239, 255};
        case ColorType::ORANGE:
            return {255, 167, 9, 255};
        default:
            Debug::LogError(kBadColor);
            return {255, 255, 255, 255};
    }
}

engine::GameObject* EffectManager::Spawn(const std::string& name, engine::Vector3 position,
                                         engine::Color color, float life) {
    engine::GameObject* go = engine::GameObject::Create(name, &gameObject());
    go->transform().SetPosition(position);
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(name);
    go->GetComponent<engine::SpriteRenderer>()->SetColor(color);
    engine::GameObject::Destroy(go, life);
    return go;
}

void EffectManager::BombEffect(engine::Vector3 position, ColorType color) {
    // The colour only guards against bad callers; the blast itself is not tinted.
    if (!IsKnownColor(color)) Debug::LogError(kBadColor);
    Spawn("BombEffect", position + engine::Vector3{0, 0, kParticleZ}, engine::Color::white(),
          kParticleLife);
}

void EffectManager::BombBigEffect(engine::Vector3 position) {
    Spawn("BombBigEffect", position + engine::Vector3{0, 0, kParticleZ}, engine::Color::white(),
          kParticleLife);
}

void EffectManager::ItemChangeEffect(engine::Vector3 position) {
    Spawn("ItemChangeEffect", position + engine::Vector3{0, 0, kParticleZ}, engine::Color::white(),
          kParticleLife);
}

void EffectManager::SignEffect(engine::Vector3 position, float brightness, float time) {
    Spawn("SignEffect", position + engine::Vector3{0, 0, kSignZ},
          engine::Color{brightness, brightness, brightness, 1.0f}, time);
}

void EffectManager::ButterflyEffect(engine::GameObject* parent, ColorType color) {
    if (parent == nullptr) return;
    engine::GameObject* go =
        Spawn("ButterflyEffect", engine::Vector3{}, GetColor(color).ToColor(), kParticleLife);
    go->SetParent(parent, false);
    go->transform().SetLocalPosition(engine::Vector3{});
}

LineEffect* EffectManager::GetLineEffect() {
    engine::GameObject* go = engine::GameObject::Create("LineEffect", &gameObject());
    return go->AddComponent<LineEffect>();
}
