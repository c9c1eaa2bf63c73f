#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Affine2D.h"

namespace engine {

struct CombineInstance;

// Triangles in an object's local space. Texture coordinates run from (0, 0) at the
// bottom-left of the sprite to (1, 1) at its top-right; colours multiply the sprite (or
// are the colour, without one). uv and colours are either empty or one per vertex.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    void Clear();
    // The x-y bounding rectangle of the vertices (x, y its bottom-left corner).
    Rect bounds() const;
    // Every index names a vertex, the indices come in threes, and uv and colours fit.
    bool IsValid() const;

    // All the instances in one mesh, each moved by its transform.
    static Mesh Combine(std::span<const CombineInstance> instances);
};

struct CombineInstance {
    const Mesh* mesh = nullptr;
    Affine2D transform;
    float z = 0;
};

}  // namespace engine
