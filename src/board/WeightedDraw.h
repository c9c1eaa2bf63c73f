#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

// Draws one index of a weight row with the gameplay generator: a uniform r in [0, total),
// then the first counted index after whose weight the running sum exceeds r.
class WeightedDraw {
public:
    // None when no index is chosen. A total of 0 or less cannot be drawn from: it is logged
    // and answers none without drawing, so the caller falls back to its plain outcome.
    static std::optional<std::size_t> Pick(std::span<const int> weights, int total,
                                           const std::function<bool(std::size_t)>& counted = {});
};
