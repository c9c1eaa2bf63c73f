/*
 * Climbs from the given transform, itself included, to the nearest object with a UIRoot and asks
 * UITools for that object's camera.
 */
#include "stage_ui/UiCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"

engine::Camera* UiCameraOver(const engine::Transform& from) {
    for (const engine::Transform* t = &from; t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::UIRoot>() != nullptr) {
            return engine::UITools::CameraOf(t->gameObject());
        }
    }
    return nullptr;
}
