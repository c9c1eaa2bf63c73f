#pragma once

#include <cstdint>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween turns towards an absolute angle: the short way round, or through
// the full difference (-360 turns once clockwise).
enum class RotateMode { Shortest, Beyond360 };

// One slot of the tween manager and the generation it was handed out in. A handle whose
// tween finished or was killed no longer matches its slot and does nothing.
struct TweenRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool sequence = false;

    bool operator==(const TweenRef&) const = default;
};

}  // namespace engine
