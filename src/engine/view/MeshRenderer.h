#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/GeometryBatch.h"
#include "engine/tween/IColorTarget.h"
#include "engine/view/Drawable.h"
#include "engine/view/Mesh.h"

namespace engine {

// Draws a mesh with a sprite as its texture (or in its vertex colours alone), tinted by
// the renderer's colour. A mesh that does not hold together is skipped and logged once.
class MeshRenderer : public Drawable, public IColorTarget {
public:
    Mesh& mesh() { return mesh_; }
    const Mesh& mesh() const { return mesh_; }
    void SetMesh(Mesh mesh);

    const std::string& spriteName() const { return spriteName_; }
    void SetSprite(std::string name) { spriteName_ = std::move(name); }

    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingDepth() const override { return sortingOrder_; }

    std::optional<Rect> localRect() const override;
    void Draw(DrawContext& context) override;

private:
    Mesh mesh_;
    std::string spriteName_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
    bool reported_ = false;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
