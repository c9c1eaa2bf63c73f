/*
 * Moves sparkles between two objects and keeps effects attached to moving ones. The two travelling
 * effects work alike: SetInfo stores both ends and schedules the later steps by name, a tween
 * carries the effect, Update shakes an end back and forth, RePosition undoes shaking and growing,
 * and ReStore drops the ends and returns the effect to the pool. The later steps test the stored
 * ends for null, as either may be gone by then. The follower copies its target's position plus an
 * offset while the target is low enough.
 */
#include "abilities/effects/RainbowConvertEffect.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kShake = 0.05f;
constexpr float kGrow = 1.2f;
constexpr float kStartZ = -0.15f;
constexpr float kArriveZ = -0.5f;
// The gap leaves time for RePosition and the end of the tween before ReStore drops both ends.
constexpr float kReturnAfter = 0.1f;
constexpr float kOldReturnAfter = 0.4f;
constexpr float kOldMoveAfter = 0.1f;

void Shake(engine::GameObject& target, bool on) {
    engine::Vector3 p = target.transform().position();
    // Steps from the current x, so an on call and an off call cancel out: 2 goes to 2.05 and back
    // to 2.
    p.x += on ? kShake : -kShake;
    target.transform().SetPosition(p);
}

void Grow(engine::GameObject& target, float time) {
    // The x scale stands for all axes; at scale 1 the object grows to 1.2.
    engine::Tween::Scale(target.transform(), target.transform().localScale().x * kGrow, time);
}

// Back to its x at the start, at size one and shown; nothing for an object put to another use.
void PutBack(engine::GameObject* target, float x) {
    if (target == nullptr) return;
    engine::Vector3 p = target->transform().position();
    // Only x is reset, since Shake changes no other axis; a y or z changed meanwhile is kept.
    p.x = x;
    target->transform().SetPosition(p);
    target->transform().SetLocalScale({1, 1, 1});
    target->SetActive(true);
}

void ReturnToPool(engine::GameObject& effect) {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&effect);
}

}  // namespace

RainbowConvertEffect::RainbowConvertEffect() {
    RegisterMethod("ReStore", [this] { ReStore(); });
    RegisterMethod("RePosition", [this] { RePosition(); });
    RegisterMethod("OnVibration_Start", [this] { OnVibration_Start(); });
    RegisterMethod("OnVibration_End", [this] { OnVibration_End(); });
}

void RainbowConvertEffect::SetInfo(engine::GameObject& start, engine::GameObject& end, float time,
                                   int option, std::function<void()> onComplete) {
    CompleteAction = std::move(onComplete);
    Start = &start;
    End = &end;
    RunTime = time;
    // Taken before any shaking, as RePosition later puts x back from these.
    StartPosition = start.transform().position();
    EndPosition = end.transform().position();
    transform().SetPosition(StartPosition + engine::Vector3{0, 0, kStartZ});
    // With time 2 and a vibration time of 0.9, a flagged end starts to grow and shake at 0.9 and
    // is full grown at 1.8; both ends are put back at 2 and the effect is returned at 2.1.
    Invoke("ReStore", RunTime + kReturnAfter);
    Invoke("RePosition", RunTime);
    if (time < VibrationTime) VibrationTime = time;
    // The options are bits, so 3 shakes both ends.
    if ((option & Vibration_Start) != 0) Invoke("OnVibration_Start", VibrationTime);
    if ((option & Vibration_End) != 0) Invoke("OnVibration_End", VibrationTime);
    DoMove();
}

void RainbowConvertEffect::DoMove() {
    engine::GameObject* target = End.get();
    if (target == nullptr) return;
    engine::Tween::Move(transform(),
                        target->transform().position() + engine::Vector3{0, 0, kArriveZ}, RunTime)
        .OnComplete([this] {
            // The callback is optional, and calling an empty std::function would throw.
            if (CompleteAction) CompleteAction();
        });
}

void RainbowConvertEffect::Update() {
    engine::GameObject* source = Start.get();
    engine::GameObject* target = End.get();
    if (source == nullptr || target == nullptr) return;
    if (vibration) {
        if (vibration_End) Shake(*target, on);
        if (vibration_Start) Shake(*source, on);
    }
    // Flips once per frame after both ends have moved, so they sway the same way together.
    on = !on;
}

void RainbowConvertEffect::OnVibration_Start() {
    if (engine::GameObject* source = Start.get()) Grow(*source, VibrationTime);
    vibration_Start = true;
    vibration = true;
}

void RainbowConvertEffect::OnVibration_End() {
    if (engine::GameObject* target = End.get()) Grow(*target, VibrationTime);
    vibration_End = true;
    vibration = true;
}

void RainbowConvertEffect::RePosition() {
    PutBack(End.get(), EndPosition.x);
    PutBack(Start.get(), StartPosition.x);
}

void RainbowConvertEffect::ReStore() {
    // Cleared for the next use from the pool; with both ends null, Update does nothing until the
    // next SetInfo.
    vibration = false;
    vibration_Start = false;
    vibration_End = false;
    Start = nullptr;
    End = nullptr;
    ReturnToPool(gameObject());
}

RainbowEffect::RainbowEffect() {
    RegisterMethod("ReStore", [this] { ReStore(); });
    RegisterMethod("RePosition", [this] { RePosition(); });
    RegisterMethod("DoMove", [this] { DoMove(); });
    RegisterMethod("OnVibration", [this] { OnVibration(); });
}

void RainbowEffect::SetInfo(engine::GameObject& start, engine::GameObject& end, float time) {
    // The start object itself is shifted in z first, and the effect then takes over the shifted
    // position.
    start.transform().SetPosition(start.transform().position() + engine::Vector3{0, 0, kStartZ});
    m_StartItem = &start;
    m_EndItem = &end;
    m_Time = time;
    m_EndPos = end.transform().position();
    transform().SetPosition(start.transform().position());
    // With time 1 the move starts at 0.1 and takes 0.9, the end is put back at 1 and the effect is
    // returned at 1.4.
    Invoke("ReStore", time + kOldReturnAfter);
    Invoke("RePosition", time);
    Invoke("DoMove", kOldMoveAfter);
    if (time < VibrationTime) VibrationTime = time;
}

void RainbowEffect::DoMove() {
    // Heads for the position stored in SetInfo, so later movement of the end does not bend the
    // path.
    engine::Tween::Move(transform(), m_EndPos + engine::Vector3{0, 0, kArriveZ}, VibrationTime);
}

void RainbowEffect::Update() {
    engine::GameObject* target = m_EndItem.get();
    if (!m_StartItem || target == nullptr) return;
    if (vibration) Shake(*target, on);
    on = !on;
}

void RainbowEffect::OnVibration() {
    if (engine::GameObject* target = m_EndItem.get()) Grow(*target, VibrationTime);
    vibration = true;
}

void RainbowEffect::RePosition() {
    engine::GameObject* target = m_EndItem.get();
    if (target == nullptr) return;
    engine::Vector3 p = target->transform().position();
    p.x = m_EndPos.x;
    target->transform().SetPosition(p);
    target->transform().SetLocalScale({1, 1, 1});
}

void RainbowEffect::ReStore() {
    vibration = false;
    m_StartItem = nullptr;
    m_EndItem = nullptr;
    ReturnToPool(gameObject());
}

void FollowEffect::Init(engine::GameObject& target, engine::Vector3 offset) {
    m_Target = &target;
    m_Offset = offset;
}

void FollowEffect::Update() {
    // Far above the board the object is flying away; the effect stays behind.
    constexpr float kOffBoardY = 20;
    engine::GameObject* target = m_Target.get();
    if (target == nullptr) return;
    const engine::Vector3 at = target->transform().position();
    if (at.y < kOffBoardY) transform().SetPosition(at + m_Offset);
}
