#pragma once

#include <SDL.h>

#include <span>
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

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
