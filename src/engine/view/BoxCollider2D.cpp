/*
 * Keeps a hit-test box registered with SceneRegistry for its whole lifetime and tests world points
 * against it in local space, so the object's transform applies to the box.
 */
#include "engine/view/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/view/Drawable.h"
#include "engine/view/SceneRegistry.h"

namespace engine {

BoxCollider2D::BoxCollider2D() {
    SceneRegistry::Add(this);
}

BoxCollider2D::~BoxCollider2D() {
    SceneRegistry::Remove(this);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    autoSize_ = false;
}

Rect BoxCollider2D::localRect() const {
    if (autoSize_) {
        // The first drawable that reports a rectangle wins.
        for (const Drawable* drawable : gameObject().GetComponents<Drawable>()) {
            if (const auto rect = drawable->localRect())
                return {rect->x + offset_.x, rect->y + offset_.y, rect->width, rect->height};
        }
        return {offset_.x, offset_.y, 0, 0};
    }
    // A fixed size is centred on the offset: 40 wide at offset 10 spans -10 to 30.
    return {offset_.x - size_.x * 0.5f, offset_.y - size_.y * 0.5f, size_.x, size_.y};
}

bool BoxCollider2D::ContainsWorld(Vector2 world) const {
    const Rect box = localRect();
    // Edges count as inside, so an empty box would otherwise still match a point exactly on it.
    if (box.width <= 0 || box.height <= 0) return false;
    const Vector3 local = transform().InverseTransformPoint(world);
    return local.x >= box.x && local.x <= box.x + box.width && local.y >= box.y &&
           local.y <= box.y + box.height;
}

}  // namespace engine
