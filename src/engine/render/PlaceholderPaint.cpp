/*
 * Shading helpers for placeholder pictures, painting onto a Canvas in back-to-front order.
 */
#include "engine/render/PlaceholderPaint.h"

#include <algorithm>
#include <span>

namespace engine::placeholder {

Vector2 Centroid(const Path& path) {
    // Averages the corner points, not the area; an empty path gives the default vector instead of
    // dividing by zero.
    Vector2 sum;
    for (const Vector2& p : path) sum += p;
    return path.empty() ? sum : sum / static_cast<float>(path.size());
}

void DrawStripes(Canvas& canvas, const Path& clip, float size, Color color) {
    canvas.SetClip(std::span<const Path>(&clip, 1));
    // Each stripe shifts left by `size` on its way down, so those starting right of the square are
    // needed to fill its lower right. At size 100 they are 7 wide and 18 apart.
    for (float x = -size; x < size * 2; x += size * 0.18f)
        canvas.Fill(
            Path{{x, 0}, {x + size * 0.07f, 0}, {x + size * 0.07f - size, size}, {x - size, size}},
            Paint::Solid(color));
    canvas.ClearClip();
}

void DrawRoundedBody(Canvas& canvas, const Rect& rect, float radius, Color tint) {
    canvas.Fill(Shapes::RoundedRect({rect.x, rect.y + 4, rect.width, rect.height}, radius),
                Paint::Solid({0, 0, 0, 0.3f}));
    canvas.Fill(Shapes::RoundedRect(rect, radius), Paint::Solid(Darker(tint, 0.45f)));
    // A 200 by 100 body gets a rim of 5, a 100 by 40 one the minimum of 3.
    const float rim = std::max(3.0f, std::min(rect.width, rect.height) * 0.05f);
    const Rect inner{rect.x + rim, rect.y + rim, rect.width - 2 * rim, rect.height - 2 * rim};
    canvas.Fill(Shapes::RoundedRect(inner, radius - rim),
                Paint::Linear(Lighter(tint, 0.3f), {0, inner.y}, Darker(tint, 0.12f),
                              {0, inner.y + inner.height}));
}

}  // namespace engine::placeholder
