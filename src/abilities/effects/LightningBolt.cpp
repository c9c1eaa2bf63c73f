/*
 * Draws a jagged line between two objects and keeps reshaping it while a countdown runs. Trigger
 * starts the countdown and draws the first shape at once; Update then lowers the time left, has
 * Regenerate pick new kinks every few frames, and hides the line when the time is up. The renderer
 * comes from Awake, and without one nothing is drawn.
 */
#include "abilities/effects/LightningBolt.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/LineRenderer.h"

namespace {

constexpr int kSegments = 8;
// Sideways reach of a kink, as a share of the bolt's length.
constexpr float kJag = 0.08f;

}  // namespace

void LightningBolt::Awake() {
    renderer_ = gameObject().GetComponent<engine::LineRenderer>();
}

void LightningBolt::Trigger() {
    left_ = Duration;
    frame_ = 0;
    Regenerate();
}

void LightningBolt::Regenerate() {
    if (renderer_ == nullptr) return;
    const engine::GameObject* from = StartObject.get();
    const engine::GameObject* to = EndObject.get();
    if (from == nullptr || to == nullptr) {
        renderer_->SetEnabled(false);
        return;
    }
    renderer_->SetEnabled(true);
    const engine::Vector3 a = from->transform().position() + StartPosition;
    const engine::Vector3 b = to->transform().position() + EndPosition;
    const engine::Vector3 along = b - a;
    // The bolt's direction turned by a quarter in the xy plane, so kinks never change z. With 4
    // columns the factor is 0.08 * 4 / 2 = 0.16, and a bolt 5 long strays up to 0.8 to either
    // side.
    const engine::Vector3 side =
        engine::Vector3{-along.y, along.x, 0} * (kJag * std::max(Columns, 1) / 2.0f);
    engine::RandomGenerator& random = engine::Random::Effects();
    std::vector<engine::Vector3> points = renderer_->positions();
    points.resize(kSegments + 1);
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        // The two end points get no kink, so the line still meets both objects.
        const float kink = i == 0 || i == kSegments ? 0.0f : random.Range(-1.0f, 1.0f);
        points[static_cast<std::size_t>(i)] = a + along * t + side * kink;
    }
    renderer_->SetPositions(std::move(points));
}

void LightningBolt::Update() {
    if (left_ <= 0) {
        if (renderer_ != nullptr) renderer_->SetEnabled(false);
        return;
    }
    left_ -= engine::Time::deltaTime();
    // A calm bolt keeps its shape longer.
    const int hold = RandomAnimation ? 2 : 1 + std::max(Columns, 1);
    if (++frame_ % hold == 0) Regenerate();
}
