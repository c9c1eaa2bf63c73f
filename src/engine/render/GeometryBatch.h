#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Vertex = SDL_Vertex;

// Vertices and triangle indices collected for one geometry draw call: meshes, line strips
// with width and particle quads all end up here.
class GeometryBatch {
public:
    void Clear();
    void Reserve(std::size_t quads);

    // Returns the index of the added vertex.
    int AddVertex(Vector2 position, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);

    // A quad centred at `center`, rotated counter-clockwise by `rotation` degrees, showing the
    // normalised texture rectangle `uv`.
    void AddQuad(Vector2 center, Vector2 size, float rotation, Color color, Rect uv = {0, 0, 1, 1});

    // A polyline of the given width; joints are mitred (bevelled when very sharp) so that
    // the outline has no gaps. Fewer than two points add nothing.
    void AddLineStrip(std::span<const Vector2> points, float width, Color color,
                      bool closed = false);
    // The same with a width and colour per point: `style(i)` answers point i's half width
    // and colour.
    template <class Style>
    void AddStyledLineStrip(std::span<const Vector2> points, bool closed, Style style);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

private:
    // How far point i of the strip's edges lie from it, for a half width of 1.
    static Vector2 JointOffset(std::span<const Vector2> points, std::size_t i, bool closed);
    // Joins each point's pair of edge vertices, which start at vertex `first`, to the next.
    void AddStripTriangles(int first, std::size_t n, bool closed);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

template <class Style>
void GeometryBatch::AddStyledLineStrip(std::span<const Vector2> points, bool closed, Style style) {
    if (points.size() < 2) return;
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [half, color] = style(i);
        const Vector2 offset = JointOffset(points, i, closed) * half;
        AddVertex(points[i] + offset, color);
        AddVertex(points[i] - offset, color);
    }
    AddStripTriangles(first, points.size(), closed);
}

}  // namespace engine
