/*
 * Squashes the panel once per arrival: ArvAnim stores the start time, and ArvScale works out the
 * scale for a given time from the table of legs, so nothing has to be updated in between.
 */
#include "board/panels/FoodArvPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace {

// One leg of the squash: from `from` to `to` over [start, start + length].
struct Leg {
    float start, length;
    engine::Vector2 from, to;
    engine::Ease ease;
};

constexpr Leg kLegs[] = {
    {0.0f, 0.2f, {1.0f, 1.0f}, {1.2f, 0.7f}, engine::Ease::OutQuart},
    {0.5f, 0.3f, {1.2f, 0.7f}, {0.9f, 1.1f}, engine::Ease::OutQuart},
    {0.8f, 0.1f, {0.9f, 1.1f}, {1.0f, 1.0f}, engine::Ease::Linear},
};

}  // namespace

void FoodArvPanel::ArvAnim() {
    m_ArvStart = engine::Time::time();
}

engine::Vector2 FoodArvPanel::ArvScale(float now) const {
    if (!m_ArvStart) return {1.0f, 1.0f};
    const float elapsed = now - *m_ArvStart;
    engine::Vector2 scale{1.0f, 1.0f};
    for (const Leg& leg : kLegs) {
        // Legs stand in order of start, so the last one begun sets the scale. Its clamped t holds
        // the end value through a gap: from 0.2 to 0.5 s the scale stays at (1.2, 0.7).
        if (elapsed < leg.start) break;
        const float t = std::clamp((elapsed - leg.start) / leg.length, 0.0f, 1.0f);
        const float k = engine::Easing::Evaluate(leg.ease, t);
        scale = {leg.from.x + (leg.to.x - leg.from.x) * k,
                 leg.from.y + (leg.to.y - leg.from.y) * k};
    }
    // From 0.9 s on the last leg stays at its end, (1, 1), so the start time needs no clearing.
    return scale;
}
