#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/enums/Directions.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class Board;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The arrow on a board cell that slides the way pieces fall into it. Started at the heads of
// the drop paths, each arrow starts those of the cells that take their pieces from it, so the
// arrows run down the paths; a tap on any piece fades them all.
class GravityDisplayer : public engine::Behaviour {
public:
    static constexpr float kSlideTime = 0.8f;
    static constexpr float kFadeTime = 0.3f;
    // Share of the slide after which the followers start.
    static constexpr float kChainAt = 0.15f;
    static constexpr float kSlide = 0.52f;

    // By DROP_DIR U, D, L, R.
    std::vector<std::string> DropDirections;
    engine::SpriteRenderer* target = nullptr;
    std::function<float(float)> alphaCurve;
    std::function<float(float)> positionCurve;
    engine::Vector3 offset{0, 0, -10};
    engine::RoutineHandle AnimationRoutine;

    GravityDisplayer();

    static bool useDefaultGravity() { return s_UseDefaultGravity; }
    static void ClearData();
    // The displayer on the cell's object; none when the cell has no object.
    static GravityDisplayer* Of(const Board* board);
    // Shows the arrows from these drop heads down their paths (the wait step's entry point).
    static void PlayFrom(std::span<Board* const> heads);
    static engine::Vector3 GetDropPosition(DROP_DIR dir);

    void Play();
    void OnClickItem();
    void Disable();
    engine::Transform* targetTransform();
    Board* GetBoard() const { return m_Board; }
    // Ties the displayer to its cell, both ways.
    void SetBoard(Board* board);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Slide(float to_alpha, float time, engine::Vector3 to_pos);
    engine::Routine FadeOut(float time);
    void SetAlpha(float alpha);

    static inline bool s_UseDefaultGravity = true;
    Board* m_Board = nullptr;
    engine::Transform* m_targetTransform = nullptr;
    int m_ClickListener = 0;
};
