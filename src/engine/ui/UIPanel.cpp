/*
 * Works out the panel's clip rectangle and tests points against it, all in the panel's local
 * space.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void UIPanel::SetClipRegion(Vector2 center, Vector2 size) {
    clipCenter_ = center;
    clipSize_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect UIPanel::finalClipRect() const {
    const Vector2 centre = clipCenter_ + clipOffset_;
    // Centre (0, 0) and size 300 by 200 give the corner (-150, -100).
    return {centre.x - clipSize_.x * 0.5f, centre.y - clipSize_.y * 0.5f, clipSize_.x, clipSize_.y};
}

bool UIPanel::IsVisible(Vector3 world) const {
    if (clipping_ == UIClipping::None) return true;
    // The rectangle is local, so the point must be too. Points on an edge count as inside.
    const Vector3 local = transform().InverseTransformPoint(world);
    const Rect r = finalClipRect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

std::optional<Rect> UIPanel::localClipRect() const {
    if (clipping_ == UIClipping::None) return std::nullopt;
    return finalClipRect();
}

UIPanel* UIPanel::Find(const GameObject& object) {
    return object.GetComponentInParent<UIPanel>();
}

}  // namespace engine
