#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/enums/ColorType.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The clears of the line pieces: beams along a row, a column or both diagonals that widen,
// stretch and fade, small shots flying outward with coloured trails, and the big spinning
// cross and big shots of the bomb-with-line combinations.
class LineEffect : public engine::Behaviour {
public:
    enum class LineType { LineX = 0, LineY = 1, CrossLT = 2, CrossRT = 3 };

    engine::SpriteRenderer* LineX = nullptr;
    engine::SpriteRenderer* LineY = nullptr;
    engine::SpriteRenderer* LineCL = nullptr;
    engine::SpriteRenderer* LineCR = nullptr;
    // The two edge strips of each beam: its first and second child, found when the object is made.
    engine::SpriteRenderer* LineX_Alpha = nullptr;
    engine::SpriteRenderer* LineX_Beta = nullptr;
    engine::SpriteRenderer* LineY_Alpha = nullptr;
    engine::SpriteRenderer* LineY_Beta = nullptr;
    engine::SpriteRenderer* LineCL_Alpha = nullptr;
    engine::SpriteRenderer* LineCL_Beta = nullptr;
    engine::SpriteRenderer* LineCR_Alpha = nullptr;
    engine::SpriteRenderer* LineCR_Beta = nullptr;
    engine::SpriteRenderer* LineShot1 = nullptr;
    engine::SpriteRenderer* LineShot2 = nullptr;
    engine::SpriteRenderer* LineShot3 = nullptr;
    engine::SpriteRenderer* LineShot4 = nullptr;
    // Trails of the four shots.
    engine::ParticleSystem* LineFollow1 = nullptr;
    engine::ParticleSystem* LineFollow2 = nullptr;
    engine::ParticleSystem* LineFollow3 = nullptr;
    engine::ParticleSystem* LineFollow4 = nullptr;
    engine::GameObject* LineBig_Sprite = nullptr;
    engine::SpriteRenderer* LineBig_Sprite1 = nullptr;
    engine::SpriteRenderer* LineBig_Sprite2 = nullptr;
    engine::SpriteRenderer* LineShotBig1 = nullptr;
    engine::SpriteRenderer* LineShotBig2 = nullptr;
    engine::SpriteRenderer* LineShotBig3 = nullptr;
    engine::SpriteRenderer* LineShotBig4 = nullptr;
    // By colour - 1.
    std::vector<std::string> m_ListLineSpr;
    std::vector<std::string> m_ListLineShotSpr;
    std::vector<std::string> m_ListLineBigSpr;

    engine::Color InitializedColor = engine::Color::white();
    float scale_x = 1.5f;
    float scale_y = 30;
    float scale_time = 1.1f;
    float scale_y_bonus = 5;
    float scale_time_bonus = 0.45f;
    float scale_up_time = 0.45f;
    float move_amount = 0.3f;
    float shotmove = 7;
    float shottime = 0.6f;
    float shotmove_small = 1.4f;
    float shottime_small = 0.15f;
    float shotBig_gap = 0;

    LineEffect();

    void LineXEffect(engine::Vector3 pos, ColorType color);
    void LineYEffect(engine::Vector3 pos, ColorType color);
    void LineCEffect(engine::Vector3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    void CombineBrust_Sprite(engine::Vector3 pos, ColorType color, bool cross);
    void LineShotBigEffect(engine::Vector3 pos, ColorType color, LineType line);
    void CombineBrust_Sprite1(engine::Vector3 pos, ColorType color, bool cross);
    void CombineBrust_Sprite2(engine::Vector3 pos, ColorType color, bool cross);
    static engine::Color ParticleColorConvert(engine::Color color);
    static void ParticleColorSet(engine::ParticleSystem& module, engine::Color targetColor);
    void Reset(engine::Vector3 pos);
    void Restore();

    // The edge strips of a beam, found when the object is made.
    std::map<const engine::SpriteRenderer*, std::array<engine::SpriteRenderer*, 3>> SameSpritesDict;

protected:
    void Awake() override;

private:
    void SetSprite(engine::SpriteRenderer* target, const std::string& sprite);
    void SetColor(engine::SpriteRenderer* target, engine::Color color);
    // The first (0) or second (1) edge strip of a beam listed in SameSpritesDict.
    engine::Transform& Strip(engine::SpriteRenderer* beam, int which);
    std::array<engine::SpriteRenderer*, 4> Shots() const {
        return {LineShot1, LineShot2, LineShot3, LineShot4};
    }
    std::array<engine::ParticleSystem*, 4> Follows() const {
        return {LineFollow1, LineFollow2, LineFollow3, LineFollow4};
    }
    std::array<engine::SpriteRenderer*, 4> BigShots() const {
        return {LineShotBig1, LineShotBig2, LineShotBig3, LineShotBig4};
    }
    // One beam along a row or a column.
    void StraightBeam(engine::Vector3 pos, ColorType color, engine::SpriteRenderer* beam,
                      LineType line);
    // The beam and its strips reset for a play; false when the colour shows nothing.
    void ArmBeam(engine::SpriteRenderer* beam, const std::string& sprite);
    std::string SpriteOf(const std::vector<std::string>& list, ColorType color) const;
    void BigSprite(engine::SpriteRenderer* sprite, engine::Vector3 pos, ColorType color,
                   float angle, float wait);
};
