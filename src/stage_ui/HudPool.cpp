/*
 * Moves HUD objects in and out of the shared object pool. Taking one puts it and its whole subtree
 * on the parent's layer; returning goes through PoolReturn, which PoolReturnShown calls for the
 * direct children that are active.
 */
#include "stage_ui/HudPool.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

namespace {

void SetLayerBelow(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.childCount(); ++i) SetLayerBelow(*object.GetChild(i), layer);
}

}  // namespace

engine::GameObject* PoolTake(const PoolTemplate& pool, engine::GameObject& parent) {
    engine::GameObject* object = ObjectPool::Instance->GetObject(pool, &parent);
    // Set on every take, since a reused copy may still carry the layer of an earlier parent.
    SetLayerBelow(*object, parent.layer());
    return object;
}

void PoolReturn(engine::GameObject& object) {
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->Restore(&object);
    } else {
        object.SetActive(false);
    }
}

void PoolReturnShown(engine::GameObject& layer) {
    // Collected first: giving an object back may reorder the layer's children.
    std::vector<engine::GameObject*> shown;
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
        engine::GameObject* child = layer.GetChild(i);
        // Hidden children are passed over, so they are not given back here.
        if (child->activeSelf()) shown.push_back(child);
    }
    for (engine::GameObject* child : shown) PoolReturn(*child);
}
