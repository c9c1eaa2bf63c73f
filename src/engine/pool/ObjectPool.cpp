/*
 * Hands out scene objects by template name and takes them back for reuse. GetObject takes the
 * first inactive copy or builds one more, and the Restore methods pass copies through Retire,
 * which switches them off and so makes them free again. These methods share one map from name to
 * copies, which is null after RemovePoolDate until CreatePool or Restore_All makes a new one.
 * Activation and deactivation can run behaviour code that calls back in here, so the order of
 * steps matters.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ObjectPool* ObjectPool::Instance = nullptr;

ObjectPool::ObjectPool() : objectPools(std::make_unique<std::map<std::string, Entry>>()) {
    Instance = this;
}

// Clears Instance only while it still points here, so destroying an older pool leaves a newer one
// reachable.
ObjectPool::~ObjectPool() {
    if (Instance == this) Instance = nullptr;
}

engine::GameObject* ObjectPool::MakeCopy(const PoolTemplate& objToPool, std::string name,
                                         engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::Create(std::move(name), parent);
    // Built inactive, so that its behaviours wake when it is first handed out.
    copy->SetActive(false);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(0);
    // Runs after the position and rotation are reset, so a template can set its own. Without a
    // build function the copy stays a bare object.
    if (objToPool.build) objToPool.build(*copy);
    return copy;
}

bool ObjectPool::CreatePool(const PoolTemplate* objToPool, int initialPoolSize) {
    if (objToPool == nullptr) return false;
    if (!objectPools) objectPools = std::make_unique<std::map<std::string, Entry>>();
    // A name that already has a pool is refused and its copies stay as they are. A size of 0 or
    // less still registers the name, with no copies.
    if (objectPools->contains(objToPool->name)) return false;
    Entry entry{{}, objToPool->keptByRestoreAll};
    for (int i = 0; i < initialPoolSize; ++i) {
        entry.copies.emplace_back(MakeCopy(*objToPool, objToPool->name, &gameObject()));
    }
    objectPools->emplace(objToPool->name, std::move(entry));
    return true;
}

engine::GameObject* ObjectPool::GetObject(const PoolTemplate& objToPool,
                                          engine::GameObject* parent) {
    if (!objectPools || !objectPools->contains(objToPool.name)) CreatePool(&objToPool, 1);
    // The reference stays valid if activation adds pools for other names, because inserting into a
    // std::map does not move its entries.
    Pool& pool = objectPools->at(objToPool.name).copies;
    for (auto it = pool.begin(); it != pool.end();) {
        engine::GameObject* copy = it->get();
        if (copy == nullptr) {
            // The object behind this handle is gone, so the entry is dropped during the search.
            it = pool.erase(it);
            continue;
        }
        if (!copy->activeSelf()) {
            // The parent is set before the activation, so OnEnable already sees the new place in
            // the scene.
            copy->SetParent(parent);
            copy->SetActive(true);
            return copy;
        }
        ++it;
    }
    engine::GameObject* copy = MakeCopy(objToPool, objToPool.name + "(Clone)", &gameObject());
    copy->SetParent(parent);
    copy->SetActive(true);
    pool.emplace_back(copy);
    return copy;
}

engine::Ref<engine::GameObject>* ObjectPool::SlotOf(const engine::GameObject& copy) {
    if (!objectPools) return nullptr;
    for (auto& [name, entry] : *objectPools) {
        for (auto& ref : entry.copies) {
            if (ref.get() == &copy) return &ref;
        }
    }
    return nullptr;
}

void ObjectPool::Retire(engine::GameObject& copy) {
    // The deactivation stops the routines and delayed calls of every behaviour under it.
    copy.SetActive(false);
    engine::Tweens::KillWithin(copy);
    // Looked up only now: the behaviours' OnDisable may have taken or returned copies.
    engine::Ref<engine::GameObject>* slot = SlotOf(copy);
    // Must come after SlotOf, which matches on live handles: renewing empties the pool's own
    // handle too. The slot is then filled again, or GetObject would drop the copy as dead.
    copy.RenewLifetime();
    if (slot != nullptr) *slot = engine::Ref<engine::GameObject>(&copy);
}

void ObjectPool::Restore(engine::GameObject* objToPool) {
    if (objToPool == nullptr) return;
    objToPool->transform().SetLocalScale({1, 1, 1});
    Retire(*objToPool);
    objToPool->SetParent(&gameObject());
}

void ObjectPool::Restore_Obj(const PoolTemplate& objToPool) {
    if (!objectPools) return;
    auto found = objectPools->find(objToPool.name);
    if (found == objectPools->end()) return;
    // A snapshot: retiring runs OnDisable, which may change the pools.
    std::vector<engine::GameObject*> copies;
    for (const auto& ref : found->second.copies) {
        if (engine::GameObject* copy = ref.get()) copies.push_back(copy);
    }
    // Free copies are retired here as well as those in use, and all of them move under the pool's
    // object.
    for (engine::GameObject* copy : copies) {
        Retire(*copy);
        copy->SetParent(&gameObject());
    }
}

void ObjectPool::Restore_All() {
    if (!objectPools) objectPools = std::make_unique<std::map<std::string, Entry>>();
    std::vector<engine::GameObject*> inUse;
    for (auto& [name, entry] : *objectPools) {
        if (entry.keptByRestoreAll) continue;
        // Dropping dead handles first is what allows the loop below to dereference each one
        // without a null check.
        std::erase_if(entry.copies, [](const auto& ref) { return ref.get() == nullptr; });
        for (const auto& ref : entry.copies) {
            if (ref.get()->activeSelf()) inUse.push_back(ref.get());
        }
    }
    // Retired only after the walk, since OnDisable may change the vectors being walked. The copies
    // keep their present parent; GetObject sets a new one when it reuses them.
    for (engine::GameObject* copy : inUse) Retire(*copy);
}

void ObjectPool::RemovePoolDate() {
    if (!objectPools) return;
    for (auto& [name, entry] : *objectPools) {
        for (const auto& ref : entry.copies) {
            if (engine::GameObject* copy = ref.get()) engine::GameObject::Destroy(copy);
        }
        entry.copies.clear();
    }
    objectPools.reset();
}

const ObjectPool::Pool* ObjectPool::Find(const std::string& name) const {
    if (!objectPools) return nullptr;
    auto it = objectPools->find(name);
    return it == objectPools->end() ? nullptr : &it->second.copies;
}
