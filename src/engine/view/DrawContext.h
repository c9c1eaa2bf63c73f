#pragma once

#include "engine/base/Math.h"
#include "engine/core/Affine2D.h"
#include "engine/render/DrawParams.h"

namespace engine {

class Camera;
class Renderer;
class SpriteLibrary;
class TextRenderer;
class Transform;

// What a drawable gets to draw with: the backend, the camera it is drawn for and the
// alpha it inherits from its panels and parent widgets.
struct DrawContext {
    Renderer& renderer;
    SpriteLibrary& sprites;
    TextRenderer* text;  // null when no fonts are available
    const Camera& camera;
    Affine2D worldToScreen;
    float pixelsPerUnit = 1;
    float alpha = 1;

    Vector2 ToScreen(Vector2 world) const { return worldToScreen.Apply(world); }
    Affine2D LocalToScreen(const Transform& transform) const;

    // Backend parameters for a quad covering `localRect` (x, y its bottom-left corner) of
    // `transform`; `pivot` is the point of the rectangle it turns about, (0, 0) its
    // bottom-left corner and (1, 1) its top-right. Negative scales flip the picture.
    DrawParams Place(const Transform& transform, const Rect& localRect, Vector2 pivot,
                     Color color) const;
};

}  // namespace engine
