#include "engine/view/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/view/DrawContext.h"

namespace engine {
namespace {

Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

}  // namespace

void LineRenderer::SetPosition(std::size_t index, Vector3 position) {
    if (index < positions_.size()) positions_[index] = position;
}

void LineRenderer::Draw(DrawContext& context) {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    const Affine2D toScreen =
        useWorldSpace_ ? context.worldToScreen : context.LocalToScreen(transform());
    std::vector<Vector2> points;
    points.reserve(n);
    for (const Vector3& p : positions_) points.push_back(toScreen.Apply(p.xy()));
    // Where along the whole length each point lies, for the width and colour ramps.
    std::vector<float> along(n, 0);
    float total = 0;
    for (std::size_t i = 1; i < n; ++i)
        along[i] = total += Vector2::Distance(points[i - 1], points[i]);
    if (loop_) total += Vector2::Distance(points[n - 1], points[0]);
    const auto direction = [&](std::size_t i) {
        return (points[(i + 1) % n] - points[i]).normalized();
    };

    batch_.Clear();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = total > 0 ? along[i] / total : 0;
        const float half =
            Mathf::LerpUnclamped(startWidth_, endWidth_, t) * context.pixelsPerUnit * 0.5f;
        Color color = Color::Lerp(startColor_, endColor_, t);
        color.a *= context.alpha;
        const bool hasPrev = loop_ || i > 0;
        const bool hasNext = loop_ || i + 1 < n;
        Vector2 offset;
        if (hasPrev && hasNext) {
            const Vector2 a = Perpendicular(direction((i + n - 1) % n));
            const Vector2 b = Perpendicular(direction(i));
            const Vector2 miter = (a + b).normalized();
            const float cosHalf = Vector2::Dot(miter, b);
            // Very sharp turns would throw the mitre far out; bevel them instead.
            offset = cosHalf < 0.25f ? b * half : miter * (half / cosHalf);
        } else {
            offset = Perpendicular(direction(hasNext ? i : i - 1)) * half;
        }
        batch_.AddVertex(points[i] + offset, color);
        batch_.AddVertex(points[i] - offset, color);
    }
    const std::size_t segments = loop_ ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const int a = static_cast<int>(2 * i);
        const int b = static_cast<int>(2 * ((i + 1) % n));
        batch_.AddTriangle(a, a + 1, b + 1);
        batch_.AddTriangle(a, b + 1, b);
    }
    context.renderer.DrawGeometry(nullptr, batch_);
}

}  // namespace engine
