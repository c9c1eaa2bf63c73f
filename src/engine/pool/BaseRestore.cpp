/*
 * Returns pooled objects after a delay: SetRestoreTime() cancels pending invokes, then schedules
 * by name the Restore method registered in the constructor.
 */
#include "engine/pool/BaseRestore.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

BaseRestore::BaseRestore() {
    RegisterMethod("Restore", [this] { Restore(); });
}

void BaseRestore::Restore() {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}

void BaseRestore::SetRestoreTime(float time) {
    CancelInvoke();
    Invoke("Restore", time);
}

void EffectRestore::OnEnable() {
    SetRestoreTime(RestoreTime);
}
