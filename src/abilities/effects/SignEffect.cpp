/*
 * Lays a copy of a sprite over a piece and swings its colour between black and a given brightness.
 * Play attaches the copy to a renderer and runs a coroutine that ends the pulse and returns the
 * object to the pool; Init pulses in place with no end of its own. Both begin with Stop, so that
 * two pulses do not run at once.
 */
#include "abilities/effects/SignEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/view/SpriteRenderer.h"

namespace {

constexpr float kAbove = -0.01f;
// One way of the swing, so a full beat takes 0.2.
constexpr float kPulseHalf = 0.1f;
constexpr float kInitPulse = 1.0f;

}  // namespace

void SignEffect::Awake() {
    m_Sr = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SignEffect::Stop() {
    // The tween loops without end and has to be killed; a leftover coroutine would return the
    // object to the pool in the middle of a new pulse.
    if (m_Sr != nullptr) engine::Tweens::Kill(*m_Sr);
    if (m_Routine.running()) StopCoroutine(m_Routine);
}

void SignEffect::Play(engine::SpriteRenderer& render, float brightness, float time) {
    Stop();
    // Parent first: the scale and rotation set below are local to it.
    gameObject().SetParent(&render.gameObject(), false);
    transform().SetPosition(render.transform().position() + engine::Vector3{0, 0, kAbove});
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalRotation(0);
    if (m_Sr != nullptr) m_Sr->SetSprite(render.spriteName());
    m_Time = time;
    m_Routine = StartCoroutine(Co_AdditiveEffect(brightness));
}

engine::Routine SignEffect::Co_AdditiveEffect(float brightness) {
    if (m_Sr == nullptr) co_return;
    m_Sr->SetColor({0, 0, 0, 1});
    engine::Tween::Color(*m_Sr, {brightness, brightness, brightness, 1}, kPulseHalf)
        .SetLoops(-1, engine::LoopType::Yoyo);
    float passed = 0;
    while (true) {
        co_await engine::NextFrame{};
        passed += engine::Time::deltaTime();
        // Ends on the first frame that reaches the time: frames of 0.1 and a time of 0.25 end on
        // the third.
        if (passed >= m_Time) break;
    }
    engine::Tweens::Kill(*m_Sr);
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}

void SignEffect::Init(const engine::SpriteRenderer& render, float brightness) {
    Stop();
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalRotation(0);
    if (m_Sr == nullptr) return;
    m_Sr->SetSprite(render.spriteName());
    m_Sr->SetColor({0, 0, 0, 1});
    engine::Tween::Color(*m_Sr, {brightness, brightness, brightness, 1}, kInitPulse)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutSine);
}

void SignEffect::SetSprite(std::string sprite) {
    if (m_Sr != nullptr) m_Sr->SetSprite(std::move(sprite));
}

void SignEffect::OnDisable() {
    Stop();
}
