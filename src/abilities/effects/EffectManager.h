#pragma once

#include <span>

#include "abilities/effects/Color32.h"
#include "data/enums/ColorType.h"
#include "engine/base/Math.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/pool/PoolTemplate.h"
#include "match/ports/IMatchEffects.h"

class Board;
class LightningEffect;
class LineEffect;
class MatchManager;
class ParticleManager;
class RainbowConvertEffect;
class RainbowEffect;

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// The match scene's entry point for board visuals: each play takes a pooled copy of its
// template under the game field, places and starts it; the copy gives itself back when done,
// and nothing keeps a list of live effects.
class EffectManager : public engine::Behaviour, public IMatchEffects {
public:
    engine::PortRegistration m_MatchEffectsPort;

    void BrustEffect(const Board& at, ColorType color, float scale) override;
    void BombEffect(const Board& at) override;
    void BigBrustEffect(const Board& at) override;
    void ItemChangeEffect(const Board& at) override;
    void BonusItemChangeEffect(const Board& at) override;
    void GimmickEffect(BoardEffect effect, const Board& at, int index, ColorType color) override;

    static inline EffectManager* Instance = nullptr;

    // Particle effects are drawn this far nearer the camera than the position given.
    static constexpr float kParticleZ = -2.0f;
    static constexpr int kDefaultEffectCopies = 20;

    MatchManager* matchMgr = nullptr;

    PoolTemplate PF_DefaultEffect, PF_DefaultPiece, PF_NormalEffect, PF_BombEffect,
        PF_BombBigEffect, PF_SpiralEffect, PF_DonutEffect, PF_TimeBombEffect, PF_TimeBombEffect2,
        PF_CashItemEffect, PF_LightningEffect, PF_LightningEffect_Variation, PF_RainbowEffect,
        PF_RainbowAbsorbeEffect, PF_RainbowConvertEffect, PF_SmokeEffect, PF_ButterflyEffect,
        PF_RainBowX2Effect, PF_RainBowPieceEffect, PF_ChameleonEffect, PF_WaferEffect,
        PF_WaferEffect2, PF_BreadEffect, PF_BreadEffect2, PF_LollyCageEffect, PF_LollyCageEffect2,
        PF_IceCageEffect, PF_IceCreamEffect, PF_CakeEffect, PF_JamEffect, PF_EnemyJamEffect,
        PF_CrackerEffect, PF_BottleEffect, PF_BottleEffect2, PF_BottleEffect3, PF_BottleShine,
        PF_MagicColorEffect, PF_S_TreeEffect, PF_OrvaneTreeEffect, PF_SteleHideEffect,
        PF_LineEffect, PF_LineCloseEffect, PF_BigShotEffect, PF_ItemChangeEffect,
        PF_BonusItemChangeEffect, PF_SignEffect, PF_BigBrustEffect;

    EffectManager();
    ~EffectManager() override;

    // The display colour of a piece colour; white (and a logged error) outside None..ORANGE.
    static Color32 GetColor(ColorType color);
    // The tint of the second time-bomb copy.
    static engine::Color TimeBombTint(ColorType color);
    // The sprite the cell's piece is drawn with; none outside a stage scene.
    static engine::SpriteRenderer* PieceRenderer(const Board& board);

    void SwitchEffect(engine::Vector3 position);
    void BrustEffect(engine::Vector3 position, ColorType color, float scaleMultiplier);
    void BrustEffect_NormalPiece(engine::Vector3 position, ColorType color);
    void BrustEffet_NotPiece(engine::Vector3 position, ColorType color);

    void BombEffect(engine::Vector3 position, ColorType color);
    void BombBigEffect(engine::Vector3 position);
    void SpiralEffect(engine::Vector3 position);
    void DonutEffect(engine::Vector3 position);
    void CashItemEffect(engine::Vector3 position);
    void SmokeEffect(engine::Vector3 position);
    void RainbowX2Effect(engine::Vector3 position);
    void RainbowPieceEffect(engine::Vector3 position);
    void WaferEffect(engine::Vector3 position, int index);
    void WaferEffect2(engine::Vector3 position, int index);
    void BreadEffect(engine::Vector3 position, int index);
    void BreadEffect2(engine::Vector3 position, int index);
    void LollyCageEffect(engine::Vector3 position, int index);
    void LollyCageEffect2(engine::Vector3 position, int index);
    void IceCageEffect(engine::Vector3 position, int index);
    void IceCreamEffect(engine::Vector3 position, int index);
    void CakeEffect(engine::Vector3 position, int index);
    void CrackerEffect(engine::Vector3 position, int index);
    void BottleEffect(engine::Vector3 position, int index);
    void BottleEffect2(engine::Vector3 position, int index);
    void BottleEffect3(engine::Vector3 position, int index);
    void SteleHideEffect(engine::Vector3 position, int index);
    void JamEffect(engine::Vector3 position, bool isEnemy);
    void MagicColorEffect(engine::Vector3 position);
    void S_TreeEffect(engine::Vector3 position);
    void OrvaneTreeEffect(engine::Vector3 position);
    void BigShotEffect(engine::Vector3 position);
    void ItemChangeEffect(engine::Vector3 position);
    void BonusItemChangeEffect(engine::Vector3 position);
    void BigBrustEffect(engine::Vector3 position);
    void LineCloseEffect(engine::Vector3 position, std::span<const float> rotations);

    void TimeBombEffect(engine::Vector3 position, ColorType color);
    void ButterflyEffect(engine::GameObject* parent, ColorType color);
    ParticleManager* BottleShine(engine::Vector3 position, ColorType color);
    void ChameleonEffect(engine::Vector3 position);
    void SignEffect(engine::SpriteRenderer& spr, float brightness, float time);

    // Handed out unplayed: the caller starts them.
    LightningEffect* GetLightningEffect();
    LightningEffect* GetLightningEffect_variation();
    RainbowEffect* GetRainbowEffect();
    RainbowConvertEffect* GetRainbowConvertEffect();
    ParticleManager* GetRainbowAbsorbeEffect();
    LineEffect* GetLineEffect();

protected:
    void Start() override;

private:
    // A pooled copy of the template under the game field; none without a pool.
    engine::GameObject* Take(const PoolTemplate& effect);
    template <class T>
    T* TakeAs(const PoolTemplate& effect);
    ParticleManager* Play(const PoolTemplate& effect, engine::Vector3 position, int index = 0,
                          float factor = 1);
};
