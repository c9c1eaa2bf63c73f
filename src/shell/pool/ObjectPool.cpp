/*
 * Hands out copies built from templates and takes them back, with one pool per template name. The
 * active flag alone marks a copy as in use, so switching a copy off anywhere makes it available to
 * the next GetObject. Restore also moves the copy back under the pool's own object. RemovePoolDate
 * destroys the copies and drops the map, which is built again when next needed.
 */
#include "shell/pool/ObjectPool.h"

#include "engine/core/Transform.h"

namespace {

std::function<bool(const engine::GameObject&)>& boardCellTest() {
    // Built on first use, so the test can be set before a pool exists.
    static std::function<bool(const engine::GameObject&)> test;
    return test;
}

}  // namespace

ObjectPool* ObjectPool::Instance = nullptr;

void ObjectPool::SetBoardCellTest(std::function<bool(const engine::GameObject&)> isBoardCell) {
    boardCellTest() = std::move(isBoardCell);
}

ObjectPool::ObjectPool() : objectPools(std::make_unique<std::map<std::string, Pool>>()) {
    Instance = this;
}

ObjectPool::~ObjectPool() {
    // A pool created later has taken over Instance, and destroying the older one must not clear
    // it.
    if (Instance == this) Instance = nullptr;
}

engine::GameObject* ObjectPool::MakeCopy(const PoolTemplate& objToPool, std::string name,
                                         engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::Create(std::move(name), parent);
    // Built inactive, so that its behaviours wake when it is first handed out.
    copy->SetActive(false);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(0);
    if (objToPool.build) objToPool.build(*copy);
    return copy;
}

bool ObjectPool::CreatePool(const PoolTemplate* objToPool, int initialPoolSize) {
    if (objToPool == nullptr) return false;
    if (!objectPools) objectPools = std::make_unique<std::map<std::string, Pool>>();
    // An existing pool is left at its size and the call reports false.
    if (objectPools->contains(objToPool->name)) return false;
    Pool pool;
    // A size of zero or less registers an empty pool, which GetObject then fills.
    for (int i = 0; i < initialPoolSize; ++i) {
        pool.emplace_back(MakeCopy(*objToPool, objToPool->name, &gameObject()));
    }
    objectPools->emplace(objToPool->name, std::move(pool));
    return true;
}

engine::GameObject* ObjectPool::GetObject(const PoolTemplate& objToPool,
                                          engine::GameObject* parent) {
    // CreatePool also makes the map when it is missing, so at() below finds the name.
    if (!objectPools || !objectPools->contains(objToPool.name)) CreatePool(&objToPool, 1);
    Pool& pool = objectPools->at(objToPool.name);
    // The first inactive copy wins. References whose object is gone are dropped on the way, but
    // only those ahead of that copy.
    for (auto it = pool.begin(); it != pool.end();) {
        engine::GameObject* copy = it->get();
        if (copy == nullptr) {
            it = pool.erase(it);
            continue;
        }
        if (!copy->activeSelf()) {
            // The parent is set first, so the copy already sits in its final place when activation
            // wakes it.
            copy->SetParent(parent);
            copy->SetActive(true);
            return copy;
        }
        ++it;
    }
    // Every copy is in use, so the pool grows by one. With the template "Coin" the new object is
    // named "Coin(Clone)" but joins the pool "Coin".
    engine::GameObject* copy = MakeCopy(objToPool, objToPool.name + "(Clone)", &gameObject());
    copy->SetParent(parent);
    copy->SetActive(true);
    pool.emplace_back(copy);
    return copy;
}

void ObjectPool::Restore(engine::GameObject* objToPool) {
    if (objToPool == nullptr) return;
    // Only the scale is reset, not position or rotation; the next taker must set those if it
    // depends on them.
    objToPool->transform().SetLocalScale({1, 1, 1});
    objToPool->SetActive(false);
    objToPool->SetParent(&gameObject());
}

void ObjectPool::Restore_Obj(const PoolTemplate& objToPool) {
    if (!objectPools) return;
    auto found = objectPools->find(objToPool.name);
    if (found == objectPools->end()) return;
    // Unlike Restore, this keeps each copy's scale.
    for (const auto& ref : found->second) {
        if (engine::GameObject* copy = ref.get()) {
            copy->SetActive(false);
            copy->SetParent(&gameObject());
        }
    }
}

void ObjectPool::Restore_All() {
    if (!objectPools) objectPools = std::make_unique<std::map<std::string, Pool>>();
    for (auto& [name, pool] : *objectPools) {
        if (pool.empty()) continue;
        // The first copy decides for its whole pool. While no test is set, no pool is skipped.
        if (engine::GameObject* first = pool.front().get();
            first != nullptr && boardCellTest() && boardCellTest()(*first)) {
            continue;
        }
        // Clearing the dead references first lets the next loop use each one unchecked. The copies
        // keep their current parent.
        std::erase_if(pool, [](const auto& ref) { return ref.get() == nullptr; });
        for (const auto& ref : pool) ref.get()->SetActive(false);
    }
}

void ObjectPool::RemovePoolDate() {
    if (!objectPools) return;
    for (auto& [name, pool] : *objectPools) {
        for (const auto& ref : pool) {
            if (engine::GameObject* copy = ref.get()) engine::GameObject::Destroy(copy);
        }
        pool.clear();
    }
    // From here Find gives nullptr until CreatePool or Restore_All makes a new map.
    objectPools.reset();
}

const ObjectPool::Pool* ObjectPool::Find(const std::string& name) const {
    if (!objectPools) return nullptr;
    auto it = objectPools->find(name);
    return it == objectPools->end() ? nullptr : &it->second;
}
