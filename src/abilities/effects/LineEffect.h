#pragma once

#include "data/enums/ColorType.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

// The beam drawn when a line or cross piece fires; one object per firing.
class LineEffect : public engine::Behaviour {
public:
    // Which pair of beams a big shot draws.
    enum class ShotKind { LineX, LineY, CrossLT, CrossRT };

    static constexpr float kLife = 0.6f;
    // Rotation of the beam sprites: the two diagonals of a cross.
    static constexpr float kDiagonalA = 45.0f;
    static constexpr float kDiagonalB = -45.0f;

    void LineXEffect(engine::Vector3 position, ColorType color);
    void LineYEffect(engine::Vector3 position, ColorType color);
    void LineCEffect(engine::Vector3 position, ColorType color, bool bonus);
    // The charge drawn over a bomb combination before its shots.
    void CombineBrust_Sprite(engine::Vector3 position, ColorType color, bool cross);
    void LineShotBigEffect(engine::Vector3 position, ColorType color, ShotKind kind);

private:
    void Beam(engine::Vector3 position, ColorType color, float degrees);
    void Finish();

    bool finishing_ = false;
};
