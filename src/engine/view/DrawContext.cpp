#include "engine/view/DrawContext.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Affine2D DrawContext::LocalToScreen(const Transform& transform) const {
    return worldToScreen * transform.worldMatrix();
}

DrawParams DrawContext::Place(const Transform& transform, const Rect& localRect, Vector2 pivot,
                              Color color) const {
    const Vector2 local{localRect.x + pivot.x * localRect.width,
                        localRect.y + pivot.y * localRect.height};
    const Vector3 scale = transform.lossyScale();
    DrawParams params;
    params.position = ToScreen(transform.TransformPoint(local).xy());
    params.size = {localRect.width * std::fabs(scale.x) * pixelsPerUnit,
                   localRect.height * std::fabs(scale.y) * pixelsPerUnit};
    // The backend's pivot has y down; a mirrored axis puts the rectangle on the other side
    // of the pivot.
    params.pivot = {scale.x < 0 ? 1 - pivot.x : pivot.x, scale.y < 0 ? pivot.y : 1 - pivot.y};
    params.flipX = scale.x < 0;
    params.flipY = scale.y < 0;
    params.rotation = transform.rotation();
    params.color = color;
    return params;
}

}  // namespace engine
