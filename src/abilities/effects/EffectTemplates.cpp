/*
 * Builds the recipes for pooled effect objects. Each public builder returns a name together with a
 * build function that fills a bare game object with components and children and stores pointers to
 * them in the effect component's fields. The build functions keep their own copies of looks,
 * widths and scales, so a template does not depend on its caller's variables. Particle objects get
 * their systems from AddSystem, driven by a ParticleLook; lightning, rainbow, sign and line
 * objects are put together from renderers. Nothing is played here: the effect components do that
 * later.
 */
#include "abilities/effects/EffectTemplates.h"

#include <array>
#include <utility>

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/LightningBolt.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/ParticleAdapter.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/ParticleOnUIPanel.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/SprAnimManager.h"
#include "engine/core/GameObject.h"
#include "engine/view/LineRenderer.h"
#include "engine/view/ParticleSystem.h"
#include "engine/view/SpriteFrameAnimation.h"
#include "engine/view/SpriteRenderer.h"

namespace EffectTemplates {
namespace {

// Effects draw over the pieces (order 2) and the covers (order 3).
constexpr int kEffectOrder = 5;
constexpr float kBurstTime = 0.1f;
// Share of the beam's width an edge strip covers.
constexpr float kStripWidth = 0.3f;
// The spark kept on a bolt's target, half a glow across.
constexpr float kPointScale = 0.5f;

engine::ParticleSystem* AddSystem(engine::GameObject& parent, const ParticleLook& look, int index) {
    engine::GameObject* child =
        engine::GameObject::Create("System" + std::to_string(index), &parent);
    auto* system = child->AddComponent<engine::ParticleSystem>();
    engine::ParticleMain& main = system->main();
    main.duration = kBurstTime;
    main.loop = false;
    // The system has to wait for an explicit Play, or a copy would burst before it has been
    // placed.
    main.playOnAwake = false;
    main.startLifetime = engine::ParticleRange::Between(look.lifetime * 0.6f, look.lifetime);
    main.startSpeed = engine::ParticleRange::Between(look.speed * 0.4f, look.speed);
    main.startSize = engine::ParticleRange::Between(look.size * 0.6f, look.size);
    main.startColor = engine::ParticleColor::Solid(look.color);
    main.gravityModifier = look.gravity;
    main.maxParticles = look.count;
    // With no steady rate, the single burst at time 0 is the whole emission. It throws out `count`
    // particles, which is also the maximum set above, so the cap does not cut it short.
    system->emission().rateOverTime = 0;
    system->emission().bursts = {{0, look.count}};
    system->shape().angle = look.angle;
    system->textureSheet().sprite = look.sprite;
    system->textureSheet().tilesX = look.images;
    system->SetSortingOrder(kEffectOrder);
    return system;
}

// Takes everything but sprite, count and size from the ParticleLook defaults: white, lifetime up
// to 0.6, no gravity. AddSystem names the child System0, so the real name can only be set
// afterwards; without it, several of these under one parent would all be called the same.
engine::ParticleSystem* AddPlainSystem(engine::GameObject& parent, std::string name,
                                       std::string sprite, int count, float size) {
    ParticleLook look;
    look.sprite = std::move(sprite);
    look.count = count;
    look.size = size;
    engine::ParticleSystem* system = AddSystem(parent, look, 0);
    system->gameObject().SetName(std::move(name));
    return system;
}

// The child starts switched off, so a sprite stays hidden until something activates its object.
// Builders that want it shown along with its parent must switch it on themselves, as Lightning
// does for its point.
engine::SpriteRenderer* AddSprite(engine::GameObject& parent, std::string name, int order) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name), &parent);
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(order);
    child->SetActive(false);
    return sprite;
}

// Numbers run from 1 to 6 while the list starts at 0, so a colour's sprite sits at its number
// minus one: "fx_beam_" puts fx_beam_1 at index 0 and fx_beam_6 at index 5.
std::vector<std::string> ColourSprites(const std::string& stem) {
    std::vector<std::string> names;
    for (int colour = 1; colour <= 6; ++colour) names.push_back(stem + std::to_string(colour));
    return names;
}

}  // namespace

// The unchanged defaults of ParticleLook: one system of twelve white sparks. Editing those
// defaults changes this look and every field the other looks leave unset.
ParticleLook Sparkle() {
    return {};
}

// Six pieces from a six-frame sheet, pulled down by gravity. The frame count must match the sheet,
// because it becomes the number of tiles the sprite is cut into.
ParticleLook Shards() {
    ParticleLook look;
    look.sprite = "fx_shard_sheet";
    look.images = 6;
    look.count = 6;
    look.speed = 3.0f;
    look.size = 0.22f;
    look.gravity = 0.6f;
    return look;
}

// Sparks of every piece colour thrown out fast.
ParticleLook Blast(float size) {
    ParticleLook look;
    look.sprite = "fx_spark_sheet";
    look.images = 6;
    look.randomImage = true;
    look.randomCount = 6;
    look.systems = 2;
    look.count = 12;
    // Speed and particle size grow together while lifetime stays fixed, so a larger blast also
    // reaches further. Blast(2) gives speeds up to 8 and sizes up to 0.6; its two systems throw 24
    // particles between them.
    look.speed = 4.0f * size;
    look.size = 0.3f * size;
    look.lifetime = 0.7f;
    return look;
}

// The colour becomes the particles' start colour, which lets one crumb sheet serve differently
// coloured effects.
ParticleLook Crumbs(engine::Color color) {
    ParticleLook look;
    look.sprite = "fx_crumb_sheet";
    look.images = 4;
    look.count = 10;
    look.speed = 2.5f;
    look.size = 0.18f;
    look.gravity = 0.8f;
    look.color = color;
    return look;
}

// Only the particle size follows the argument; speed and count stay the same. Glow(2) draws three
// glows between 0.72 and 1.2 across.
ParticleLook Glow(float size) {
    ParticleLook look;
    look.sprite = "fx_glow";
    look.count = 3;
    look.speed = 0.6f;
    look.size = 0.6f * size;
    look.lifetime = 0.5f;
    return look;
}

// The systems go into the manager's list in index order, and the image settings are handed over
// unchanged for the manager to apply.
PoolTemplate Particles(std::string name, ParticleLook look) {
    return {name, [look](engine::GameObject& object) {
                auto* manager = object.AddComponent<ParticleManager>();
                for (int i = 0; i < look.systems; ++i)
                    manager->m_ListParticle.push_back(AddSystem(object, look, i));
                manager->m_ImageTotalCnt = look.images;
                manager->m_ImageBundleCnt = look.bundle;
                manager->m_ImageRandom = look.randomImage;
                manager->m_ImageRandomCnt = look.randomCount;
                // This has to follow the loop above, since the adapter is given the list of
                // systems that the loop fills.
                if (look.adapt) {
                    auto* adapter = object.AddComponent<ParticleAdapter>();
                    adapter->TargetParticle = manager;
                    adapter->TargetParticleSystems = manager->m_ListParticle;
                }
            }};
}

PoolTemplate UiParticles(std::string name, ParticleLook look, float unitPixels) {
    // The name is passed by copy here because it is moved into the returned template just below.
    PoolTemplate board = Particles(name, std::move(look));
    // Runs the board version's build first, then adapts the result. Scaling the root carries over
    // to the systems under it: with unitPixels at 100, a particle 0.3 units across covers 30
    // pixels.
    return {std::move(name), [build = board.build, unitPixels](engine::GameObject& object) {
                build(object);
                object.transform().SetLocalScale({unitPixels, unitPixels, 1});
                object.AddComponent<ParticleOnUIPanel>();
            }};
}

// Gives each named field of ItemEffect its own system, so the component can start one of them
// without the others.
PoolTemplate Item(std::string name) {
    return {std::move(name), [](engine::GameObject& object) {
                auto* effect = object.AddComponent<ItemEffect>();
                effect->touch = AddPlainSystem(object, "touch", "fx_ring", 1, 0.8f);
                effect->Switching_Circle =
                    AddPlainSystem(object, "Switching_Circle", "fx_ring", 1, 0.9f);
                effect->Switching_Shine =
                    AddPlainSystem(object, "Switching_Shine", "fx_spark", 6, 0.25f);
                effect->brustRing = AddPlainSystem(object, "brustRing", "fx_ring", 1, 1.0f);
                effect->Powder = AddPlainSystem(object, "Powder", "fx_spark", 12, 0.32f);
                effect->Flash = AddPlainSystem(object, "Flash", "fx_glow", 1, 1.0f);
                // Orange, red, yellow, purple, blue, green: the piece colours.
                const int order[6] = {6, 1, 2, 5, 4, 3};
                // Slot i receives the colour numbered order[i], so slot 0 is orange (6) and slot 5
                // green (3). ItemEffect::ListColorIndex returns these same slots, so the two
                // orders must change together or bursts take the wrong colour.
                for (int i = 0; i < 6; ++i)
                    effect->m_ListColor[static_cast<std::size_t>(i)] =
                        EffectManager::GetColor(static_cast<ColorType>(order[i])).ToColor();
            }};
}

// Sets only the drawing order; the renderer has no sprite yet when the build ends.
PoolTemplate Sign(std::string name) {
    return {std::move(name), [](engine::GameObject& object) {
                auto* sprite = object.AddComponent<engine::SpriteRenderer>();
                sprite->SetSortingOrder(kEffectOrder);
                object.AddComponent<SignEffect>();
            }};
}

PoolTemplate SprAnim(std::string name) {
    return {std::move(name), [](engine::GameObject& object) {
                auto* sprite = object.AddComponent<engine::SpriteRenderer>();
                sprite->SetSortingOrder(kEffectOrder);
                auto* anim = object.AddComponent<engine::SpriteFrameAnimation>();
                anim->SetFrames(
                    {"fx_chameleon_1", "fx_chameleon_2", "fx_chameleon_3", "fx_chameleon_4"});
                // Four frames at 12 a second last a third of a second. Looping and play on enable
                // are both off, so the animation runs once, and only when started.
                anim->SetFrameRate(12);
                anim->SetLoop(false);
                anim->SetPlayOnEnable(false);
                object.AddComponent<SprAnimManager>();
            }};
}

PoolTemplate Lightning(std::string name, float width) {
    return {std::move(name), [width](engine::GameObject& object) {
                engine::GameObject* line = engine::GameObject::Create("Bolt", &object);
                auto* renderer = line->AddComponent<engine::LineRenderer>();
                // The bolt tapers to half its width at the far end: 0.4 at the start becomes 0.2.
                renderer->SetWidth(width, width * 0.5f);
                renderer->SetColors({1, 1, 1, 1}, {0.75f, 0.9f, 1, 0.9f});
                renderer->SetSortingOrder(kEffectOrder);
                auto* bolt = line->AddComponent<LightningBolt>();
                auto* effect = object.AddComponent<LightningEffect>();
                effect->bolt = bolt;
                effect->m_Width = width;
                effect->m_Point = AddSprite(object, "Point", kEffectOrder);
                effect->m_Point->SetSprite("fx_glow");
                effect->m_Point->transform().SetLocalScale({kPointScale, kPointScale, 1});
                // AddSprite leaves its child inactive, so the point is switched on here to show
                // whenever the effect object does.
                effect->m_Point->gameObject().SetActive(true);
            }};
}

// A travelling sparkle driven by the component T.
template <class T>
PoolTemplate Hop(std::string name) {
    // RainbowConvert and Rainbow build the same object and differ only in T. The renderer is added
    // first, so it is already there when T is attached.
    return {std::move(name), [](engine::GameObject& object) {
                auto* sprite = object.AddComponent<engine::SpriteRenderer>();
                sprite->SetSprite("fx_spark");
                sprite->SetSortingOrder(kEffectOrder);
                object.AddComponent<T>();
            }};
}

PoolTemplate RainbowConvert(std::string name) {
    return Hop<RainbowConvertEffect>(std::move(name));
}

PoolTemplate Rainbow(std::string name) {
    return Hop<RainbowEffect>(std::move(name));
}

PoolTemplate Line(std::string name) {
    return {
        std::move(name), [](engine::GameObject& object) {
            auto* effect = object.AddComponent<LineEffect>();
            // Makes one beam and its two strips. The beam itself stays inactive while the strips
            // are active beneath it, so switching the beam's object on or off shows or hides all
            // three.
            auto beam = [&](const char* beamName, float angle) {
                engine::SpriteRenderer* r = AddSprite(object, beamName, kEffectOrder);
                r->transform().SetLocalRotation(angle);
                // The edge strips are narrow lines of the beam's light at its sides.
                for (const char* strip : {"Alpha", "Beta"}) {
                    engine::SpriteRenderer* edge = AddSprite(r->gameObject(), strip, kEffectOrder);
                    edge->transform().SetLocalScale({kStripWidth, 1, 1});
                    edge->gameObject().SetActive(true);
                }
                return r;
            };
            // Beam sprites are long along their local y.
            effect->LineX = beam("LineX", 90);
            effect->LineY = beam("LineY", 0);
            effect->LineCL = beam("LineCL", 45);
            effect->LineCR = beam("LineCR", -45);
            // These arrays hold the addresses of the numbered fields so the loop can fill them by
            // index: i = 0 sets LineShot1, LineFollow1 and LineShotBig1.
            const std::array<engine::SpriteRenderer**, 4> shots{
                &effect->LineShot1, &effect->LineShot2, &effect->LineShot3, &effect->LineShot4};
            const std::array<engine::ParticleSystem**, 4> follows{
                &effect->LineFollow1, &effect->LineFollow2, &effect->LineFollow3,
                &effect->LineFollow4};
            const std::array<engine::SpriteRenderer**, 4> bigShots{
                &effect->LineShotBig1, &effect->LineShotBig2, &effect->LineShotBig3,
                &effect->LineShotBig4};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string n = std::to_string(i + 1);
                // One order above the beams, 6 against 5, so the shots are drawn over them.
                engine::SpriteRenderer* shot = AddSprite(object, "LineShot" + n, kEffectOrder + 1);
                *shots[i] = shot;
                ParticleLook trail = Sparkle();
                trail.count = 10;
                trail.size = 0.14f;
                engine::ParticleSystem* follow = AddSystem(shot->gameObject(), trail, 0);
                // From here the one-shot system becomes a steady stream. At 20 a second and
                // lifetimes of 0.36 to 0.6, some 7 to 12 particles would be alive, and the count
                // of 10 caps them.
                follow->main().loop = true;
                follow->main().duration = 1;
                follow->main().playOnAwake = true;
                // Without this, the burst set up by AddSystem would fire along with the steady
                // rate.
                follow->emission().bursts.clear();
                follow->emission().rateOverTime = 20;
                *follows[i] = follow;
                *bigShots[i] = AddSprite(object, "LineShotBig" + n, kEffectOrder + 1);
            }
            engine::SpriteRenderer* big = AddSprite(object, "LineBig_Sprite", kEffectOrder + 1);
            big->SetSprite("fx_cross_big");
            // Kept as a game object rather than a renderer; its sprite is fixed above, so it does
            // not vary with colour.
            effect->LineBig_Sprite = &big->gameObject();
            effect->LineBig_Sprite1 = AddSprite(object, "LineBig_Sprite1", kEffectOrder + 1);
            effect->LineBig_Sprite2 = AddSprite(object, "LineBig_Sprite2", kEffectOrder + 1);
            effect->m_ListLineSpr = ColourSprites("fx_beam_");
            effect->m_ListLineShotSpr = ColourSprites("fx_shot_");
            effect->m_ListLineBigSpr = ColourSprites("fx_bigshot_");
        }};
}

}  // namespace EffectTemplates
