/*
 * Finds the colour at a time by sorting a copy of the keys on each call, so they may be stored in
 * any order.
 */
#include "engine/view/Gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white();
    std::vector<GradientKey> sorted = keys;
    // Keys sharing a time keep their listed order, so the last listed starts the blend after it.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    if (time <= sorted.front().time) return sorted.front().color;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (time > sorted[i].time) continue;
        const float span = sorted[i].time - sorted[i - 1].time;
        // Keys at 0.2 and 0.6 read at 0.3 give t = 0.25.
        const float t = span > 0 ? (time - sorted[i - 1].time) / span : 1;
        return Color::Lerp(sorted[i - 1].color, sorted[i].color, t);
    }
    return sorted.back().color;
}

}  // namespace engine
