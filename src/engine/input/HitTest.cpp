/*
 * Turns a screen point into hits by walking the collected colliders from front to back. Walk does
 * the collecting and filtering and hands each match to a visitor, whose return value tells whether
 * to go on: Raycast stops at the first hit, RaycastAll gathers them all.
 */
#include "engine/input/HitTest.h"

#include "engine/core/GameObject.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"

namespace engine {

template <class Visit>
void HitTest::Walk(Vector2 screen, Visit visit) {
    order_.Collect(SceneOrder::Kind::Colliders);
    const std::vector<CameraPass>& passes = order_.passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        Camera* camera = pass->camera;
        // A camera with a target texture does not draw to the screen, so a screen point cannot
        // land in it.
        if (camera->targetTexture() || !camera->pixelRect().Contains(screen)) continue;
        const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        for (auto entry = pass->entries.rbegin(); entry != pass->entries.rend(); ++entry) {
            // The unchecked cast relies on Collect having been asked for Colliders above.
            auto* collider = static_cast<BoxCollider2D*>(entry->component);
            if (!collider->ContainsWorld(world.xy()) || !order_.InsideClip(entry->clip, world.xy()))
                continue;
            if (!visit(PointerHit{&collider->gameObject(), collider, camera, world})) return;
        }
    }
}

std::optional<PointerHit> HitTest::Raycast(Vector2 screen) {
    std::optional<PointerHit> hit;
    Walk(screen, [&hit](const PointerHit& found) {
        hit = found;
        return false;
    });
    return hit;
}

std::vector<PointerHit> HitTest::RaycastAll(Vector2 screen) {
    std::vector<PointerHit> hits;
    Walk(screen, [&hits](const PointerHit& found) {
        hits.push_back(found);
        return true;
    });
    return hits;
}

}  // namespace engine
