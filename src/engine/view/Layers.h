#pragma once

#include <cstdint>

namespace engine {

// Layers of game objects and the masks cameras select them by.
using LayerMask = std::uint32_t;

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Count = 32;
inline constexpr LayerMask Everything = 0xFFFFFFFFu;
inline constexpr LayerMask Nothing = 0;

// Out-of-range layers give an empty mask rather than an undefined shift.
constexpr LayerMask Mask(int layer) {
    return layer >= 0 && layer < Count ? LayerMask{1} << layer : Nothing;
}
}  // namespace Layers

}  // namespace engine
