#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/view/SceneOrder.h"

namespace engine {

class BoxCollider2D;
class Camera;
class GameObject;

struct PointerHit {
    GameObject* object = nullptr;
    BoxCollider2D* collider = nullptr;
    Camera* camera = nullptr;
    Vector3 world;
};

// Which collider a screen point lands on: the screen cameras front to back, and within a
// camera the colliders in reverse draw order (see SceneOrder), so the front-most one
// drawn gets the point. A point outside a clipping panel's rectangle misses what the
// panel clips.
class HitTest {
public:
    std::optional<PointerHit> Raycast(Vector2 screen);
    // Every collider under the point, front-most first.
    std::vector<PointerHit> RaycastAll(Vector2 screen);

private:
    template <class Visit>
    void Walk(Vector2 screen, Visit visit);

    SceneOrder order_;
};

}  // namespace engine
