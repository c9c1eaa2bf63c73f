/*
 * Projects the points to pixels, measures how far along the line each one lies, and hands the
 * strip to the batch with a width and colour per point.
 */
#include "engine/view/LineRenderer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/view/DrawContext.h"

namespace engine {
void LineRenderer::SetPosition(std::size_t index, Vector3 position) {
    if (index < positions_.size()) positions_[index] = position;
}

void LineRenderer::Draw(DrawContext& context) {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    const Affine2D toScreen =
        useWorldSpace_ ? context.worldToScreen : context.LocalToScreen(transform());
    std::vector<Vector2>& points = screenPoints_;
    points.clear();
    for (const Vector3& p : positions_) points.push_back(toScreen.Apply(p.xy()));
    // Where along the whole length each point lies, for the width and colour ramps.
    std::vector<float>& along = along_;
    along.assign(n, 0);
    float total = 0;
    // Gaps of 3 and 1 give 0, 3, 4, so an open line has t = 0, 0.75, 1.
    for (std::size_t i = 1; i < n; ++i)
        along[i] = total += Vector2::Distance(points[i - 1], points[i]);
    // The closing edge counts too: on a unit square the last point has t = 3/4, not 1.
    if (loop_) total += Vector2::Distance(points[n - 1], points[0]);

    batch_.Clear();
    batch_.AddStyledLineStrip(points, loop_, [&](std::size_t i) {
        const float t = total > 0 ? along[i] / total : 0;
        Color color = Color::Lerp(startColor_, endColor_, t);
        color.a *= context.alpha;
        // Half the width, in pixels: 0.1 units at 100 pixels per unit gives 5.
        return std::pair{
            Mathf::LerpUnclamped(startWidth_, endWidth_, t) * context.pixelsPerUnit * 0.5f, color};
    });
    context.renderer.DrawGeometry(nullptr, batch_);
}

}  // namespace engine
