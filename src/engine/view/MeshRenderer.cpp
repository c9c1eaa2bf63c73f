/*
 * Converts a local-space mesh into screen vertices each time it is drawn and submits them with the
 * mesh's own triangle list. The sprite is looked up by name on each draw, and an empty name or
 * empty sprite falls back to plain colours. The vertex buffer is a member, so its storage is
 * reused between draws.
 */
#include "engine/view/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/view/DrawContext.h"

namespace engine {

void MeshRenderer::SetMesh(Mesh mesh) {
    mesh_ = std::move(mesh);
    // A replaced mesh may be logged again; edits made through mesh() do not reset this.
    reported_ = false;
}

std::optional<Rect> MeshRenderer::localRect() const {
    if (mesh_.vertices.empty()) return std::nullopt;
    return mesh_.bounds();
}

void MeshRenderer::Draw(DrawContext& context) {
    if (mesh_.triangles.empty()) return;
    // Must come before the loop, which indexes colours and uv by vertex without checking their
    // sizes.
    if (!mesh_.IsValid()) {
        if (!reported_)
            Log::Error("[View] mesh of " + gameObject().name() +
                       " does not hold together; not drawn");
        reported_ = true;
        return;
    }
    const Sprite* sprite = spriteName_.empty() ? nullptr : &context.sprites.Get(spriteName_);
    const bool textured = sprite != nullptr && !sprite->IsEmpty();
    const Affine2D toScreen = context.LocalToScreen(transform());
    const float texWidth = textured ? static_cast<float>(sprite->texture->width()) : 1;
    const float texHeight = textured ? static_cast<float>(sprite->texture->height()) : 1;
    Color tint = color_;
    tint.a *= context.alpha;
    vertices_.clear();
    vertices_.reserve(mesh_.vertices.size());
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const Vector2 p = toScreen.Apply(mesh_.vertices[i].xy());
        const Color c = (mesh_.colors.empty() ? Color::white() : mesh_.colors[i]) * tint;
        Vertex v{{p.x, p.y}, {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)}, {0, 0}};
        if (textured && !mesh_.uv.empty()) {
            const Vector2 uv = mesh_.uv[i];
            // Maps uv into the sprite's part of the texture, flipping y because texture rows run
            // downward. For a source at y 64, 32 high, in a 128-high texture, uv.y = 1 gives 0.5
            // and uv.y = 0 gives 0.75.
            v.tex_coord = {(static_cast<float>(sprite->source.x) +
                            uv.x * static_cast<float>(sprite->source.w)) /
                               texWidth,
                           (static_cast<float>(sprite->source.y) +
                            (1 - uv.y) * static_cast<float>(sprite->source.h)) /
                               texHeight};
        }
        vertices_.push_back(v);
    }
    context.renderer.DrawGeometry(textured ? sprite->texture.get() : nullptr, vertices_,
                                  mesh_.triangles);
}

}  // namespace engine
