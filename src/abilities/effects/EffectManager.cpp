/*
 * Plays the visual effects of a match from pooled copies of templates. The constructor builds the
 * templates from a few stock looks and makes the manager reachable through Instance; Start then
 * finds the match manager and fills the pool for the default effect. A request takes a copy, looks
 * up the component it needs and starts it, while the Get methods hand the copy over for the caller
 * to set up. When there is no pool or no matching component the result is null and the effect is
 * skipped, so game logic must not depend on an effect having played.
 */
#include "abilities/effects/EffectManager.h"

#include "abilities/effects/EffectTemplates.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/SprAnimManager.h"
#include "board/Board.h"
#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"

namespace {

constexpr const char* kBadColor = "여기를 타는건 문제 있음!!";

// A range test on the enum's numbers: it holds only while None is the lowest colour and ORANGE the
// highest. A colour added after ORANGE would be reported as bad until this bound moves.
bool IsKnownColor(ColorType color) {
    const int value = static_cast<int>(color);
    return value >= static_cast<int>(ColorType::None) &&
           value <= static_cast<int>(ColorType::ORANGE);
}

using namespace EffectTemplates;

// Takes the look by value and returns the changed copy, so it can be wrapped around a stock look
// in the constructor's list, as Tinted can.
ParticleLook Colored(ParticleLook look) {
    look.adapt = true;
    return look;
}

ParticleLook Tinted(ParticleLook look, engine::Color color) {
    look.color = color;
    return look;
}

// A sparkle with its count, lifetime and speed replaced. The rainbow absorption, the butterfly and
// the bottle shine share it, so a change here shows in all of them.
ParticleLook Trail() {
    ParticleLook look = Sparkle();
    look.count = 20;
    look.lifetime = 1.2f;
    look.speed = 0.5f;
    return look;
}

}  // namespace

// Builds only templates; no copy is requested from the pool here. The members are initialised in
// the order the class declares them, whatever the order of this list, so an entry must not rely on
// another one above it.
EffectManager::EffectManager()
    : PF_DefaultEffect(EffectTemplates::Item("PF_DefaultEffect")),
      PF_DefaultPiece(Particles("PF_DefaultPiece", Shards())),
      PF_NormalEffect(Particles("PF_NormalEffect", Shards())),
      PF_BombEffect(Particles("PF_BombEffect", Blast(1.0f))),
      PF_BombBigEffect(Particles("PF_BombBigEffect", Blast(2.2f))),
      PF_SpiralEffect(Particles("PF_SpiralEffect", Tinted(Sparkle(), {0.9f, 0.6f, 1, 1}))),
      PF_DonutEffect(Particles("PF_DonutEffect", Crumbs({1, 0.75f, 0.55f, 1}))),
      PF_TimeBombEffect(Particles("PF_TimeBombEffect", Shards())),
      PF_TimeBombEffect2(Particles("PF_TimeBombEffect2", Glow(1.2f))),
      PF_CashItemEffect(Particles("PF_CashItemEffect", Blast(1.4f))),
      PF_LightningEffect(Lightning("PF_LightningEffect", 0.12f)),
      PF_LightningEffect_Variation(Lightning("PF_LightningEffect_Variation", 0.08f)),
      PF_RainbowEffect(Rainbow("PF_RainbowEffect")),
      PF_RainbowAbsorbeEffect(Particles("PF_RainbowAbsorbeEffect", Trail())),
      PF_RainbowConvertEffect(RainbowConvert("PF_RainbowConvertEffect")),
      PF_SmokeEffect(Particles("PF_SmokeEffect", Tinted(Glow(1.6f), {0.7f, 0.9f, 0.7f, 0.8f}))),
      PF_ButterflyEffect(Particles("PF_ButterflyEffect", Trail())),
      PF_RainBowX2Effect(Particles("PF_RainBowX2Effect", Blast(3.0f))),
      PF_RainBowPieceEffect(Particles("PF_RainBowPieceEffect", Glow(1.0f))),
      PF_ChameleonEffect(SprAnim("PF_ChameleonEffect")),
      PF_WaferEffect(Particles("PF_WaferEffect", Crumbs({0.95f, 0.8f, 0.5f, 1}))),
      PF_WaferEffect2(Particles("PF_WaferEffect2", Crumbs({0.95f, 0.8f, 0.5f, 1}))),
      PF_BreadEffect(Particles("PF_BreadEffect", Crumbs({0.85f, 0.6f, 0.35f, 1}))),
      PF_BreadEffect2(Particles("PF_BreadEffect2", Crumbs({0.85f, 0.6f, 0.35f, 1}))),
      PF_LollyCageEffect(Particles("PF_LollyCageEffect", Crumbs({1, 0.5f, 0.75f, 1}))),
      PF_LollyCageEffect2(Particles("PF_LollyCageEffect2", Crumbs({1, 0.5f, 0.75f, 1}))),
      PF_IceCageEffect(Particles("PF_IceCageEffect", Crumbs({0.75f, 0.92f, 1, 1}))),
      PF_IceCreamEffect(Particles("PF_IceCreamEffect", Crumbs({1, 0.9f, 0.95f, 1}))),
      PF_CakeEffect(Particles("PF_CakeEffect", Crumbs({1, 0.85f, 0.9f, 1}))),
      PF_JamEffect(Particles("PF_JamEffect", Tinted(Glow(1.0f), {0.85f, 0.2f, 0.45f, 1}))),
      PF_EnemyJamEffect(Particles("PF_EnemyJamEffect", Tinted(Glow(1.0f), {0.4f, 0.3f, 0.9f, 1}))),
      PF_CrackerEffect(Particles("PF_CrackerEffect", Crumbs({0.9f, 0.75f, 0.5f, 1}))),
      PF_BottleEffect(Particles("PF_BottleEffect", Crumbs({0.6f, 0.9f, 0.8f, 1}))),
      PF_BottleEffect2(Particles("PF_BottleEffect2", Crumbs({0.6f, 0.9f, 0.8f, 1}))),
      PF_BottleEffect3(Particles("PF_BottleEffect3", Crumbs({0.6f, 0.9f, 0.8f, 1}))),
      PF_BottleShine(Particles("PF_BottleShine", Trail())),
      PF_MagicColorEffect(Particles("PF_MagicColorEffect", Glow(1.2f))),
      PF_S_TreeEffect(Particles("PF_S_TreeEffect", Tinted(Sparkle(), {0.6f, 1, 0.5f, 1}))),
      PF_OrvaneTreeEffect(Particles("PF_OrvaneTreeEffect", Tinted(Sparkle(), {0.6f, 1, 0.5f, 1}))),
      PF_SteleHideEffect(Particles("PF_SteleHideEffect", Crumbs({0.8f, 0.8f, 0.85f, 1}))),
      PF_LineEffect(Line("PF_LineEffect")),
      PF_LineCloseEffect(Particles("PF_LineCloseEffect", Sparkle())),
      PF_BigShotEffect(Particles("PF_BigShotEffect", Blast(1.8f))),
      PF_ItemChangeEffect(Particles("PF_ItemChangeEffect", Colored(Sparkle()))),
      PF_BonusItemChangeEffect(
          Particles("PF_BonusItemChangeEffect", Tinted(Sparkle(), {1, 0.95f, 0.5f, 1}))),
      PF_SignEffect(Sign("PF_SignEffect")),
      PF_BigBrustEffect(Particles("PF_BigBrustEffect", Blast(2.6f))) {
    // The latest manager constructed is the one others find.
    Instance = this;
}

// Clears the shared pointer only if it still refers to this manager; otherwise destroying an old
// one would cut off its successor.
EffectManager::~EffectManager() {
    if (Instance == this) Instance = nullptr;
}

// Reads the match manager once, so it has to exist by now; if it does not, copies are taken
// without a game field as parent. The default effect gets its copies in advance because switches
// and piece bursts all draw on it.
void EffectManager::Start() {
    matchMgr = MatchManager::Instance;
    if (ObjectPool::Instance != nullptr)
        ObjectPool::Instance->CreatePool(&PF_DefaultEffect, kDefaultEffectCopies);
}

// The piece colours as bytes, for effects tinted directly instead of by index. None and unknown
// values both give white, but only the unknown ones are logged.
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

// A palette apart from GetColor: red here is 250, 100, 100 and there 253, 98, 101. Changing one
// does not change the other.
engine::Color EffectManager::TimeBombTint(ColorType color) {
    // Scales bytes to the 0 to 1 range with full opacity: 250 becomes about 0.98 and 100 about
    // 0.39. The float divisor matters, since integer division would turn all values below 255 into
    // 0.
    auto bytes = [](int r, int g, int b) {
        return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
    };
    switch (color) {
        case ColorType::RED:
            return bytes(250, 100, 100);
        case ColorType::YELLOW:
            return bytes(200, 200, 50);
        case ColorType::GREEN:
            return bytes(100, 250, 100);
        case ColorType::BLUE:
            return bytes(100, 100, 250);
        case ColorType::PURPLE:
            return bytes(150, 100, 200);
        case ColorType::ORANGE:
            return bytes(250, 150, 50);
        case ColorType::None:
            return bytes(255, 255, 255);
        default:
            Debug::LogError(kBadColor);
            return bytes(255, 255, 255);
    }
}

// Goes from the runner to its view, the cell's object, its child and finally the renderer, and
// gives null as soon as a link is missing. The child is found by the name "Item", so renaming it
// in the view would silently end the effects that attach to pieces.
engine::SpriteRenderer* EffectManager::PieceRenderer(const Board& board) {
    const MatchRunner* runner = MatchRunner::Instance;
    if (runner == nullptr || runner->View() == nullptr) return nullptr;
    engine::GameObject* cell = runner->View()->CellObject(&board);
    engine::GameObject* item = cell != nullptr ? cell->FindChild("Item") : nullptr;
    return item != nullptr ? item->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The one place where copies leave the pool. Without a pool it logs the effect's name and returns
// null, so each caller has to test the result.
engine::GameObject* EffectManager::Take(const PoolTemplate& effect) {
    if (ObjectPool::Instance == nullptr) {
        Debug::LogError("EffectManager: no object pool for " + effect.name);
        return nullptr;
    }
    // Without a board scene (the manager alone) the copies stand at the scene root.
    engine::GameObject* field = matchMgr != nullptr ? matchMgr->m_GameField : nullptr;
    return ObjectPool::Instance->GetObject(effect, field);
}

// T must be the component the template was built with; otherwise a copy is still taken from the
// pool but the caller gets null.
template <class T>
T* EffectManager::TakeAs(const PoolTemplate& effect) {
    engine::GameObject* copy = Take(effect);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

// The common path for particle effects, with the shared depth kParticleZ. It returns the started
// particles, or null if none could be had, for callers that want to go on using them.
ParticleManager* EffectManager::Play(const PoolTemplate& effect, engine::Vector3 position,
                                     int index, float factor) {
    auto* particles = TakeAs<ParticleManager>(effect);
    if (particles != nullptr) particles->Play(position, index, kParticleZ, factor);
    return particles;
}

void EffectManager::SwitchEffect(engine::Vector3 position) {
    if (auto* effect = TakeAs<ItemEffect>(PF_DefaultEffect)) effect->SwitchEffect(position);
}

// Two layers: the default effect and shards at the same spot. The particle index is the colour's
// number less one, so colour 1 uses index 0 and a colour numbered 0 passes -1. The multiplier
// reaches only the shards.
void EffectManager::BrustEffect(engine::Vector3 position, ColorType color, float scaleMultiplier) {
    if (auto* effect = TakeAs<ItemEffect>(PF_DefaultEffect)) effect->BrustEffect(position, color);
    Play(PF_DefaultPiece, position, static_cast<int>(color) - 1, scaleMultiplier);
}

// Same pairing as BrustEffect but with its own particle template and the default size factor.
void EffectManager::BrustEffect_NormalPiece(engine::Vector3 position, ColorType color) {
    if (auto* effect = TakeAs<ItemEffect>(PF_DefaultEffect)) effect->BrustEffect(position, color);
    Play(PF_NormalEffect, position, static_cast<int>(color) - 1);
}

// The default effect alone, for bursts that should leave no shards.
void EffectManager::BrustEffet_NotPiece(engine::Vector3 position, ColorType color) {
    if (auto* effect = TakeAs<ItemEffect>(PF_DefaultEffect)) effect->BrustEffect(position, color);
}

void EffectManager::BombEffect(engine::Vector3 position, ColorType color) {
    // The colour only guards against bad callers; the blast itself is not tinted.
    if (!IsKnownColor(color)) Debug::LogError(kBadColor);
    Play(PF_BombEffect, position);
}

// Like the other one-line calls that follow, this drops the particles Play returns, so the caller
// cannot stop or move the effect once it has begun.
void EffectManager::BombBigEffect(engine::Vector3 position) {
    Play(PF_BombBigEffect, position);
}
void EffectManager::SpiralEffect(engine::Vector3 position) {
    Play(PF_SpiralEffect, position);
}
void EffectManager::DonutEffect(engine::Vector3 position) {
    Play(PF_DonutEffect, position);
}
void EffectManager::CashItemEffect(engine::Vector3 position) {
    Play(PF_CashItemEffect, position);
}
void EffectManager::SmokeEffect(engine::Vector3 position) {
    Play(PF_SmokeEffect, position);
}
void EffectManager::RainbowX2Effect(engine::Vector3 position) {
    Play(PF_RainBowX2Effect, position);
}
void EffectManager::RainbowPieceEffect(engine::Vector3 position) {
    Play(PF_RainBowPieceEffect, position);
}
// The index goes to the particles as given, without the minus one that the colour effects apply,
// so any offset is up to the caller.
void EffectManager::WaferEffect(engine::Vector3 p, int index) {
    Play(PF_WaferEffect, p, index);
}
// Built from the same crumbs as WaferEffect but kept as a template of its own, so one can change
// without the other. The bread and lolly cage pairs work the same way.
void EffectManager::WaferEffect2(engine::Vector3 p, int index) {
    Play(PF_WaferEffect2, p, index);
}
void EffectManager::BreadEffect(engine::Vector3 p, int index) {
    Play(PF_BreadEffect, p, index);
}
void EffectManager::BreadEffect2(engine::Vector3 p, int index) {
    Play(PF_BreadEffect2, p, index);
}
void EffectManager::LollyCageEffect(engine::Vector3 p, int index) {
    Play(PF_LollyCageEffect, p, index);
}
void EffectManager::LollyCageEffect2(engine::Vector3 p, int index) {
    Play(PF_LollyCageEffect2, p, index);
}
void EffectManager::IceCageEffect(engine::Vector3 p, int index) {
    Play(PF_IceCageEffect, p, index);
}
void EffectManager::IceCreamEffect(engine::Vector3 p, int index) {
    Play(PF_IceCreamEffect, p, index);
}
void EffectManager::CakeEffect(engine::Vector3 p, int index) {
    Play(PF_CakeEffect, p, index);
}
void EffectManager::CrackerEffect(engine::Vector3 p, int index) {
    Play(PF_CrackerEffect, p, index);
}
// The three bottle effects also start from identical crumbs and differ only in their template.
void EffectManager::BottleEffect(engine::Vector3 p, int index) {
    Play(PF_BottleEffect, p, index);
}
void EffectManager::BottleEffect2(engine::Vector3 p, int index) {
    Play(PF_BottleEffect2, p, index);
}
void EffectManager::BottleEffect3(engine::Vector3 p, int index) {
    Play(PF_BottleEffect3, p, index);
}
void EffectManager::SteleHideEffect(engine::Vector3 p, int index) {
    Play(PF_SteleHideEffect, p, index);
}
// Both jams share one glow and differ in tint: the enemy's is blue-violet, the other red.
void EffectManager::JamEffect(engine::Vector3 p, bool isEnemy) {
    Play(isEnemy ? PF_EnemyJamEffect : PF_JamEffect, p);
}
void EffectManager::MagicColorEffect(engine::Vector3 p) {
    Play(PF_MagicColorEffect, p);
}
void EffectManager::S_TreeEffect(engine::Vector3 p) {
    Play(PF_S_TreeEffect, p);
}
// Uses the same green sparkle settings as S_TreeEffect through a separate template.
void EffectManager::OrvaneTreeEffect(engine::Vector3 p) {
    Play(PF_OrvaneTreeEffect, p);
}
void EffectManager::BigShotEffect(engine::Vector3 p) {
    Play(PF_BigShotEffect, p);
}
// The overloads that take a cell only look up its position and pass it on, so a change to an
// effect belongs in the position version.
void EffectManager::BrustEffect(const Board& at, ColorType color, float scale) {
    BrustEffect(at.GetBoardPos(), color, scale);
}

// None counts as a known colour, so this call passes the colour check without logging an error.
void EffectManager::BombEffect(const Board& at) {
    BombEffect(at.GetBoardPos(), ColorType::None);
}

void EffectManager::BigBrustEffect(const Board& at) {
    BigBrustEffect(at.GetBoardPos());
}

void EffectManager::ItemChangeEffect(const Board& at) {
    ItemChangeEffect(at.GetBoardPos());
}

void EffectManager::BonusItemChangeEffect(const Board& at) {
    BonusItemChangeEffect(at.GetBoardPos());
}

void EffectManager::ItemChangeEffect(engine::Vector3 p) {
    Play(PF_ItemChangeEffect, p);
}
void EffectManager::BonusItemChangeEffect(engine::Vector3 p) {
    Play(PF_BonusItemChangeEffect, p);
}
void EffectManager::BigBrustEffect(engine::Vector3 p) {
    Play(PF_BigBrustEffect, p);
}

// Takes one copy for each angle: angles of 0 and 90 give two copies at the same position, and an
// empty span plays nothing.
void EffectManager::LineCloseEffect(engine::Vector3 position, std::span<const float> rotations) {
    for (float rotation : rotations) {
        auto* particles = TakeAs<ParticleManager>(PF_LineCloseEffect);
        // A missing copy costs only its own angle; the remaining ones are still tried.
        if (particles == nullptr) continue;
        // Set on each copy before it plays, because a pooled copy may still carry the angle of its
        // last use.
        particles->transform().SetLocalRotation(rotation);
        particles->Play(position, 0, kParticleZ, 1);
    }
}

// Two layers coloured in different ways: the shards by index, the glow by a tint from
// TimeBombTint. Either still plays if the other cannot be had.
void EffectManager::TimeBombEffect(engine::Vector3 position, ColorType color) {
    Play(PF_TimeBombEffect, position, static_cast<int>(color) - 1);
    if (auto* tinted = TakeAs<ParticleManager>(PF_TimeBombEffect2))
        tinted->Play(position, TimeBombTint(color), kParticleZ);
}

void EffectManager::ButterflyEffect(engine::GameObject* parent, ColorType color) {
    // Tested before a copy is taken, so a missing parent does not leave an idle copy outside the
    // pool.
    if (parent == nullptr) return;
    auto* particles = TakeAs<ParticleManager>(PF_ButterflyEffect);
    if (particles == nullptr) return;
    particles->Play(engine::Vector3{}, GetColor(color).ToColor(), kParticleZ);
    // Attached so that the trail travels with the parent. The local position is cleared
    // afterwards, since Play was given a position that has nothing to do with the parent; doing it
    // earlier could leave the trail off centre.
    particles->gameObject().SetParent(parent, false);
    particles->transform().SetLocalPosition(engine::Vector3{});
}

// Returns the running particles so the caller can end or move the shine; the result is null when
// no copy could be had.
ParticleManager* EffectManager::BottleShine(engine::Vector3 position, ColorType color) {
    auto* particles = TakeAs<ParticleManager>(PF_BottleShine);
    if (particles != nullptr) particles->Play(position, GetColor(color).ToColor(), kParticleZ);
    return particles;
}

// A sprite animation and not particles, so it does not go through Play and gets no shared depth.
void EffectManager::ChameleonEffect(engine::Vector3 position) {
    if (auto* anim = TakeAs<SprAnimManager>(PF_ChameleonEffect)) anim->Play(position);
}

void EffectManager::SignEffect(engine::SpriteRenderer& spr, float brightness, float time) {
    // The leading colons are needed: inside this class the plain name means this method, not the
    // effect type.
    if (auto* sign = TakeAs<::SignEffect>(PF_SignEffect)) sign->Play(spr, brightness, time);
}

// Hands over a copy that has not been started. The caller must test for null and then supply the
// end points, as the rainbow's colour burst does with SetInfo.
LightningEffect* EffectManager::GetLightningEffect() {
    return TakeAs<LightningEffect>(PF_LightningEffect);
}
// The same kind of bolt from a second template, built with 0.08 where the standard one has 0.12.
LightningEffect* EffectManager::GetLightningEffect_variation() {
    return TakeAs<LightningEffect>(PF_LightningEffect_Variation);
}
RainbowEffect* EffectManager::GetRainbowEffect() {
    return TakeAs<RainbowEffect>(PF_RainbowEffect);
}
// Each call takes another copy, so parallel conversion visits can each draw their own hop.
RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
    return TakeAs<RainbowConvertEffect>(PF_RainbowConvertEffect);
}
// Returned unstarted, because its loop has to be both started and stopped by the caller; nothing
// here ends it.
ParticleManager* EffectManager::GetRainbowAbsorbeEffect() {
    return TakeAs<ParticleManager>(PF_RainbowAbsorbeEffect);
}
LineEffect* EffectManager::GetLineEffect() {
    return TakeAs<LineEffect>(PF_LineEffect);
}
