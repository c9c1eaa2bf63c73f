/*
 * Looks the pool up at each call, so the object is still hidden when none exists.
 */
#include "stage_ui/PoolReturn.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

void PoolReturn(engine::GameObject& object) {
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->Restore(&object);
    } else {
        object.SetActive(false);
    }
}
