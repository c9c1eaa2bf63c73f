/*
 * Draws one named sprite centred on its object, looking the name up in the sprite library at each
 * use. localRect and Draw share the same rectangle, so bounds and picture agree.
 */
#include "engine/view/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/view/DrawContext.h"
#include "engine/view/RenderSystem.h"

namespace engine {
namespace {

Rect CentredRect(const Sprite& sprite) {
    // A 200 x 100 pixel sprite becomes 2 x 1 units, starting at -1, -0.5.
    const Vector2 size = sprite.nativeSize / SpriteRenderer::kPixelsPerUnit;
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

}  // namespace

std::optional<Rect> SpriteRenderer::localRect() const {
    const RenderSystem* system = RenderSystem::Current();
    if (system == nullptr || spriteName_.empty()) return std::nullopt;
    return CentredRect(system->sprites().Get(spriteName_));
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Sprite& sprite = context.sprites.Get(spriteName_);
    if (sprite.IsEmpty()) return;
    Color tint = color_;
    tint.a *= context.alpha;
    DrawParams params = context.Place(transform(), CentredRect(sprite), {0.5f, 0.5f}, tint);
    // Flips combine as exclusive or: one already set by Place and the renderer's own cancel out.
    params.flipX = params.flipX != flipX_;
    params.flipY = params.flipY != flipY_;
    context.renderer.DrawSprite(sprite, params);
}

}  // namespace engine
