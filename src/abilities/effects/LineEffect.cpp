#include "abilities/effects/LineEffect.h"

#include "abilities/effects/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/view/SpriteRenderer.h"

void LineEffect::LineXEffect(engine::Vector3 position, ColorType color) {
    Beam(position, color, 0.0f);
    Finish();
}

void LineEffect::LineYEffect(engine::Vector3 position, ColorType color) {
    Beam(position, color, 90.0f);
    Finish();
}

void LineEffect::LineCEffect(engine::Vector3 position, ColorType color, bool bonus) {
    Beam(position, color, kDiagonalA);
    Beam(position, color, kDiagonalB);
    // The bonus cross also shows its straight arms.
    if (bonus) {
        Beam(position, color, 0.0f);
        Beam(position, color, 90.0f);
    }
    Finish();
}

void LineEffect::CombineBrust_Sprite(engine::Vector3 position, ColorType color, bool cross) {
    if (cross) {
        Beam(position, color, kDiagonalA);
        Beam(position, color, kDiagonalB);
    } else {
        Beam(position, color, 0.0f);
        Beam(position, color, 90.0f);
    }
    Finish();
}

void LineEffect::LineShotBigEffect(engine::Vector3 position, ColorType color, ShotKind kind) {
    switch (kind) {
        case ShotKind::LineX:
            Beam(position, color, 0.0f);
            break;
        case ShotKind::LineY:
            Beam(position, color, 90.0f);
            break;
        case ShotKind::CrossLT:
            Beam(position, color, kDiagonalB);
            break;
        case ShotKind::CrossRT:
            Beam(position, color, kDiagonalA);
            break;
    }
    Finish();
}

void LineEffect::Beam(engine::Vector3 position, ColorType color, float degrees) {
    engine::GameObject* go = engine::GameObject::Create("LineBeam", &gameObject());
    go->transform().SetPosition(position + engine::Vector3{0, 0, EffectManager::kParticleZ});
    go->transform().SetLocalRotation(degrees);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("LineBeam");
    sprite->SetColor(EffectManager::GetColor(color).ToColor());
}

void LineEffect::Finish() {
    if (finishing_) return;
    finishing_ = true;
    engine::GameObject::Destroy(&gameObject(), kLife);
}
