/*
 * Plays a short flash with twinkles on sprites that are built once and reused. Add creates the
 * object, has Build make the sprites, then hides it. Play resets every sprite before starting its
 * tweens, since the last run left them faded, scaled and moved. The object's active flag doubles
 * as the playing state, and a timer tween clears it at the end.
 */
#include "stage_ui/StarBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

namespace {

constexpr engine::Color kGold = engine::Color::FromBytes(255, 214, 90);

}  // namespace

StarBurst* StarBurst::Add(engine::GameObject& parent, std::string name, engine::Vector3 at,
                          float radius, int depth) {
    engine::GameObject* object = engine::UITools::AddChild(parent, std::move(name));
    object->transform().SetLocalPosition(at);
    auto* burst = object->AddComponent<StarBurst>();
    burst->Build(radius, depth);
    object->SetActive(false);
    return burst;
}

void StarBurst::Build(float radius, int depth) {
    m_Radius = radius;
    engine::GameObject& self = gameObject();
    m_Flash =
        engine::UITools::AddSprite(self, "Flash", "result_ray", {radius * 2, radius * 2}, depth);
    for (int i = 0; i < Twinkles; ++i) {
        // Sizes alternate: with a radius of 100, even twinkles are 40 wide and odd ones 28.
        const float size = radius * (i % 2 == 0 ? 0.4f : 0.28f);
        m_Twinkles.push_back(engine::UITools::AddSprite(self, "Twinkle" + std::to_string(i),
                                                        "result_twinkle", {size, size}, depth + 1));
    }
}

void StarBurst::Play() {
    // Ends the tweens of a run still in progress, so they do not compete with the new ones.
    Stop();
    gameObject().SetActive(true);
    // Also brings back the alpha that the previous fade took to 0.
    m_Flash->SetColor(kGold);
    engine::Transform& flash = m_Flash->transform();
    flash.SetLocalScale({0.3f, 0.3f, 1});
    // Swells in the first 0.3 s, while the fade lasts the full 0.6 s.
    engine::Tween::Scale(flash, 1.2f, Duration * 0.5f).SetEase(engine::Ease::OutQuad);
    engine::Tween::Fade(*m_Flash, 0, Duration).SetEase(engine::Ease::InQuad);
    for (int i = 0; i < Twinkles; ++i) {
        engine::UISprite* twinkle = m_Twinkles[static_cast<std::size_t>(i)];
        // Spreads the twinkles 45 degrees apart, turned by 0.3 rad. For i = 2 and radius 100 the
        // angle is about 1.87, so the twinkle ends near (-30, 96).
        const float angle = 6.2831853f * static_cast<float>(i) / Twinkles + 0.3f;
        const float reach = m_Radius * (i % 2 == 0 ? 1.0f : 0.7f);
        twinkle->SetColor(engine::Color::white());
        twinkle->transform().SetLocalPosition(engine::Vector3::zero());
        twinkle->transform().SetLocalScale(engine::Vector3::one());
        engine::Tween::LocalMove(twinkle->transform(),
                                 {std::cos(angle) * reach, std::sin(angle) * reach, 0}, Duration)
            .SetEase(engine::Ease::OutQuad);
        engine::Tween::Scale(twinkle->transform(), 0.3f, Duration).SetEase(engine::Ease::InQuad);
        engine::Tween::Fade(*twinkle, 0, Duration).SetEase(engine::Ease::InQuad);
    }
    // The value is ignored; only the completion matters. The burst is set as target so that the
    // tween belongs to it like the others.
    engine::Tween::Value(0, 1, Duration, [](float) {}).SetTarget(gameObject()).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

void StarBurst::Stop() {
    engine::Tweens::KillWithin(gameObject());
    gameObject().SetActive(false);
}

bool StarBurst::Playing() const {
    return gameObject().activeSelf();
}
