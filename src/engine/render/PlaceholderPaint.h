#pragma once

#include "engine/base/Math.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceholderArt.h"

// Shading shared by the placeholder pictures the engine draws and those a game adds.
namespace engine::placeholder {

inline Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color::white(), t);
}
inline Color Darker(Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}
inline Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
Vector2 Centroid(const Path& path);
// The finished picture of a canvas, with no label.
inline PlaceholderImage Done(const Canvas& canvas) {
    return {canvas.ToSurface(), {}};
}

// Faint diagonal stripes inside `clip`.
void DrawStripes(Canvas& canvas, const Path& clip, float size, Color color);
// A rounded body with a darker rim, a drop shadow and a lighter top.
void DrawRoundedBody(Canvas& canvas, const Rect& rect, float radius, Color tint);

}  // namespace engine::placeholder
