/*
 * Plays one lightning strike on a target piece and then returns its own object to the pool.
 * SetInfo paints and triggers the bolt, remembers the target's place and size, and books three
 * delayed calls: OnVibration, RePosition and ReStore. Update shakes the target and keeps the spark
 * on it in between. These steps share m_End and check it before touching the target, since the
 * reference may have gone empty by then.
 */
#include "abilities/effects/LightningEffect.h"

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LightningBolt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "engine/view/LineRenderer.h"
#include "engine/view/SpriteRenderer.h"

namespace {

constexpr float kShake = 0.05f;
constexpr float kGrow = 1.2f;
constexpr float kPointZ = -2.0f;
constexpr float kReturnAfter = 0.1f;
// Share of white in the bolt's colour at its source.
constexpr float kHotCore = 0.6f;

}  // namespace

LightningEffect::LightningEffect() {
    // Invoke finds these methods by name, so the strings here must match the ones SetInfo passes.
    RegisterMethod("ReStore", [this] { ReStore(); });
    RegisterMethod("RePosition", [this] { RePosition(); });
    RegisterMethod("OnVibration", [this] { OnVibration(); });
}

int LightningEffect::ColumnsFor(float dis) {
    // The limits are exclusive: a distance of 1.9 gives 4, exactly 2 gives 3, and 6 or more gives
    // 1. Short bolts thus get more columns, which LightningBolt turns into relatively wider kinks.
    if (dis < 2) return 4;
    if (dis < 4) return 3;
    if (dis < 6) return 2;
    return 1;
}

engine::LineRenderer* LightningEffect::BoltRenderer() {
    // The bolt sets its renderer in its own Awake, so the lookup is repeated until it yields one
    // and is cached from then on.
    if (boltRenderer_ == nullptr && bolt != nullptr) boltRenderer_ = bolt->Renderer();
    return boltRenderer_;
}

void LightningEffect::Paint(ColorType color) {
    engine::LineRenderer* line = BoltRenderer();
    if (line == nullptr) return;
    // Must run before the first SetColors; otherwise a later play with None would bring back a
    // painted colour and not the template's.
    if (!templateColors_) templateColors_ = {line->startColor(), line->endColor()};
    if (color == ColorType::None) {
        line->SetColors(templateColors_->first, templateColors_->second);
        if (m_Point != nullptr) m_Point->SetColor(engine::Color::white());
        return;
    }
    // White hot at the source, the piece colour where it strikes.
    const engine::Color c = EffectManager::GetColor(color).ToColor();
    // Pure red, for example, starts as (1, 0.6, 0.6) at the source and ends as (1, 0, 0).
    line->SetColors(engine::Color::Lerp(c, engine::Color::white(), kHotCore), c);
    if (m_Point != nullptr) m_Point->SetColor(c);
}

void LightningEffect::SetInfo(engine::GameObject& start, engine::GameObject& end, float dis,
                              float time, float z, ColorType color) {
    Paint(color);
    m_Start = &start;
    m_End = &end;
    const float startZ = start.transform().position().z;
    const float endZ = end.transform().position().z;
    if (bolt != nullptr) {
        bolt->StartObject = &start;
        bolt->StartPosition = {0, 0, z};
        bolt->EndObject = &end;
        // Cancels the depth difference of the two objects, so the bolt stays at one depth. With
        // startZ 1, endZ 3 and z -2, the start lies at 1 - 2 = -1 and the end at 3 + (1 - 3 - 2) =
        // -1.
        bolt->EndPosition = {0, 0, startZ - endZ + z};
        bolt->Columns = ColumnsFor(dis);
        bolt->RandomAnimation = true;
        bolt->Duration = time + kReturnAfter;
        bolt->Trigger();
    }
    targetPosition = end.transform().position();
    targetScale = end.transform().localScale();
    if (m_Point != nullptr)
        m_Point->transform().SetPosition(targetPosition + engine::Vector3{0, 0, kPointZ});
    Invoke("ReStore", time + kReturnAfter);
    Invoke("RePosition", time);
    // Keeps the growth from starting later than RePosition: a strike of 0.5 lowers 0.9 to 0.5.
    if (time < VibrationTime) VibrationTime = time;
    Invoke("OnVibration", VibrationTime);
}

engine::Routine LightningEffect::WidthAnimation(float time) {
    float passed = 0;
    while (passed < time) {
        if (engine::LineRenderer* line = BoltRenderer()) line->SetWidth(m_Width * passed / time);
        co_await engine::NextFrame{};
        passed += engine::Time::deltaTime();
    }
    // The loop ends on a frame that reaches or passes the time, so the full width is set here. A
    // time of zero or less skips the loop, and with it the division, and lands here directly.
    if (engine::LineRenderer* line = BoltRenderer()) line->SetWidth(m_Width);
}

void LightningEffect::Update() {
    engine::GameObject* target = m_End.get();
    if (m_Point != nullptr && target != nullptr)
        m_Point->transform().SetPosition(target->transform().position() +
                                         engine::Vector3{0, 0, kPointZ});
    if (m_Start && target != nullptr) {
        if (vibration) {
            engine::Vector3 p = target->transform().position();
            // The direction flips every frame, so two successive steps of 0.05 cancel out and the
            // target does not wander off.
            p.x += on ? kShake : -kShake;
            target->transform().SetPosition(p);
        }
        on = !on;
    }
}

void LightningEffect::OnVibration() {
    engine::GameObject* target = m_End.get();
    if (target == nullptr) return;
    engine::Tween::Scale(target->transform(), target->transform().localScale().x * kGrow,
                         VibrationTime);
    vibration = true;
}

void LightningEffect::RePosition() {
    // A target that went back to the pool is some other piece's now.
    engine::GameObject* target = m_End.get();
    if (target == nullptr) return;
    engine::Vector3 p = target->transform().position();
    // Only x is put back, the axis the shake moves; ReStore resets the whole position shortly
    // afterwards.
    p.x = targetPosition.x;
    target->transform().SetPosition(p);
    target->transform().SetLocalScale({1, 1, 1});
    target->SetActive(true);
}

void LightningEffect::ReStore() {
    if (engine::GameObject* target = m_End.get()) {
        target->transform().SetPosition(targetPosition);
        target->transform().SetLocalScale(targetScale);
    }
    vibration = false;
    // Both references are dropped before the object goes back to the pool, so Update no longer
    // moves a target that this play has finished with.
    m_Start = nullptr;
    m_End = nullptr;
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}
