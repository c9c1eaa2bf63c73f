/*
 * Draws the named sprite over the widget's rectangle with the renderer call for its type, and
 * skips the draw when the name, size or sprite is empty, the widget lies outside its clip or the
 * combined alpha is zero.
 */
#include "engine/ui/UISprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/view/DrawContext.h"

namespace engine {

void UISprite::Draw(DrawContext& context) {
    if (spriteName_.empty() || width() <= 0 || height() <= 0) return;
    // Tested before the lookup, so clipped widgets do not ask for their sprite.
    if (OutsideClip(context, rect())) return;
    const Sprite& sprite = context.sprites.Get(spriteName_);
    if (sprite.IsEmpty()) return;
    Color tint = color();
    tint.a *= context.alpha;
    if (tint.a <= 0) return;
    const DrawParams params = context.Place(transform(), rect(), pivot(), tint);
    switch (type_) {
        case UISpriteType::Simple:
            context.renderer.DrawSprite(sprite, params);
            break;
        case UISpriteType::Sliced:
            context.renderer.DrawSliced(sprite, params);
            break;
        case UISpriteType::Filled:
            context.renderer.DrawFilled(sprite, params, fill_);
            break;
    }
}

}  // namespace engine
