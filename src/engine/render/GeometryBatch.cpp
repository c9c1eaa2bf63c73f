/*
 * Collects coloured, textured triangles as SDL vertices and indices. Shapes append their vertices
 * first and then refer to them by index, so several shapes can share one batch until Clear. Line
 * strips use a pair of vertices per point, with JointOffset giving the sideways direction and
 * AddStripTriangles joining neighbouring pairs.
 */
#include "engine/render/GeometryBatch.h"

#include <cmath>

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    return {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)};
}

Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

}  // namespace

void GeometryBatch::Clear() {
    // Clearing a vector keeps its capacity, so a batch refilled to the same size does not allocate
    // again.
    vertices_.clear();
    indices_.clear();
}

void GeometryBatch::Reserve(std::size_t quads) {
    vertices_.reserve(quads * 4);
    indices_.reserve(quads * 6);
}

int GeometryBatch::AddVertex(Vector2 position, Color color, Vector2 uv) {
    vertices_.push_back({{position.x, position.y}, ToSdl(color), {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void GeometryBatch::AddQuad(Vector2 center, Vector2 size, float rotation, Color color, Rect uv) {
    const float rad = rotation * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vector2 half = size * 0.5f;
    // Counter-clockwise on a y-down screen.
    auto corner = [&](float dx, float dy) {
        // At 90 degrees, c is 0 and s is 1, so the middle of the right edge moves to straight
        // above the centre.
        return Vector2{center.x + dx * c + dy * s, center.y - dx * s + dy * c};
    };
    const int first = AddVertex(corner(-half.x, -half.y), color, {uv.x, uv.y});
    AddVertex(corner(half.x, -half.y), color, {uv.x + uv.width, uv.y});
    AddVertex(corner(half.x, half.y), color, {uv.x + uv.width, uv.y + uv.height});
    AddVertex(corner(-half.x, half.y), color, {uv.x, uv.y + uv.height});
    AddTriangle(first, first + 1, first + 2);
    // Both triangles use the diagonal from the first to the third corner, so four vertices are
    // enough for six indices.
    AddTriangle(first, first + 2, first + 3);
}

void GeometryBatch::AddLineStrip(std::span<const Vector2> points, float width, Color color,
                                 bool closed) {
    if (width <= 0) return;
    AddStyledLineStrip(points, closed, [&](std::size_t) { return std::pair{width * 0.5f, color}; });
}

// Gives the offset for a half width of 1. The points must number at least two, since an open end
// borrows the normal of its only neighbouring segment.
Vector2 GeometryBatch::JointOffset(std::span<const Vector2> points, std::size_t i, bool closed) {
    const std::size_t n = points.size();
    auto normal = [&](std::size_t k) {
        return Perpendicular((points[(k + 1) % n] - points[k]).normalized());
    };
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    if (!hasPrev || !hasNext) return normal(hasNext ? i : i - 1);
    const Vector2 a = normal((i + n - 1) % n);
    const Vector2 b = normal(i);
    const Vector2 miter = (a + b).normalized();
    // The mitre is lengthened by 1 / cosHalf to keep the line's width through the bend: a
    // right-angle turn gives 0.707 and so a length of 1.414. The limit of 0.25 caps it at 4.
    const float cosHalf = Vector2::Dot(miter, b);
    // Beyond about 150 degrees of turn the mitre would shoot far out; bevel instead.
    return cosHalf < 0.25f ? b : miter * (1 / cosHalf);
}

void GeometryBatch::AddStripTriangles(int first, std::size_t n, bool closed) {
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const int a = first + static_cast<int>(2 * i);
        // Point i owns vertices first + 2i and the one after it. The modulo leads a closed strip
        // back to its start: with first 10 and 3 points, the last segment joins 14 and 15 to 10
        // and 11.
        const int b = first + static_cast<int>(2 * ((i + 1) % n));
        AddTriangle(a, a + 1, b + 1);
        AddTriangle(a, b + 1, b);
    }
}

}  // namespace engine
