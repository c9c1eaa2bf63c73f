/*
 * Holds the operations on plain triangle data: emptying it, measuring it, checking it and merging
 * several meshes into one. The arrays are public and can be edited freely, so consistency is
 * established only when IsValid is asked.
 */
#include "engine/view/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

// An empty mesh gives a default Rect, which callers must tell apart from a real one themselves.
Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const Vector3& v : vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    // Compared as int because indices are signed and a negative one must fail.
    const int count = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](int index) { return index >= 0 && index < count; });
}

Mesh Mesh::Combine(std::span<const CombineInstance> instances) {
    Mesh out;
    // Settled over all instances first: if one mesh has uv or colours, every merged vertex needs
    // an entry to keep the arrays the same length.
    bool anyUv = false, anyColor = false;
    for (const CombineInstance& instance : instances) {
        if (instance.mesh == nullptr) continue;
        anyUv = anyUv || !instance.mesh->uv.empty();
        anyColor = anyColor || !instance.mesh->colors.empty();
    }
    for (const CombineInstance& instance : instances) {
        const Mesh* mesh = instance.mesh;
        if (mesh == nullptr) continue;
        // Indices shift by the vertices already merged: after a 4-vertex mesh, the next one's 0,
        // 1, 2 become 4, 5, 6.
        const int first = static_cast<int>(out.vertices.size());
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const Vector3& v = mesh->vertices[i];
            const Vector2 p = instance.transform.Apply(v.xy());
            out.vertices.push_back({p.x, p.y, v.z + instance.z});
            // A mesh whose array is missing or of the wrong length gets zero uv here, and white
            // below, which leaves the sprite's colour unchanged.
            if (anyUv)
                out.uv.push_back(mesh->uv.size() == mesh->vertices.size() ? mesh->uv[i]
                                                                          : Vector2{});
            if (anyColor)
                out.colors.push_back(mesh->colors.size() == mesh->vertices.size() ? mesh->colors[i]
                                                                                  : Color::white());
        }
        for (int index : mesh->triangles) out.triangles.push_back(first + index);
    }
    return out;
}

}  // namespace engine
