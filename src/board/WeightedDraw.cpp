/*
 * Picks an index by weight: with weights 2, 0, 3 and total 5, r = 1 gives index 0 and r = 2 gives
 * index 2.
 */
#include "board/WeightedDraw.h"

#include <string>

#include "data/Debug.h"
#include "engine/base/Random.h"

std::optional<std::size_t> WeightedDraw::Pick(std::span<const int> weights, int total,
                                              const std::function<bool(std::size_t)>& counted) {
    if (total <= 0) {
        Debug::LogError("WeightedDraw: nothing to draw from, total " + std::to_string(total));
        return std::nullopt;
    }
    const int r = engine::Random::Range(0, total);
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (counted && !counted(i)) continue;
        sum += weights[i];
        if (sum > r) return i;
    }
    // Reached when the counted weights add up to no more than r.
    return std::nullopt;
}
