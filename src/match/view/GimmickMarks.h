#pragma once

#include <array>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// The sprites a cell's object keeps for what belts and item trees show beyond their tile:
// a belt's arrows, the glow at its open end and the piece sliding out through its end; a
// tree drawn whole, its fruits and its burst.
struct GimmickMarks {
    std::array<engine::SpriteRenderer*, 3> beltArrows{};
    engine::SpriteRenderer* beltGate = nullptr;
    engine::SpriteRenderer* leaving = nullptr;
    engine::SpriteRenderer* tree = nullptr;
    std::array<engine::SpriteRenderer*, 4> fruits{};
    engine::SpriteRenderer* burst = nullptr;

    // The marks under the cell's object, made hidden the first time; pooled cells keep theirs.
    static GimmickMarks On(engine::GameObject& cell);
};
