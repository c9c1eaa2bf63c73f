#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct GradientKey {
    float time = 0;
    Color color;
};

// Colours at times 0..1, blended linearly between keys and held past the first and last.
struct Gradient {
    std::vector<GradientKey> keys;

    // White when there are no keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
