#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/pool/PoolTemplate.h"

// Reusable copies of scene object templates, grouped by template name. A copy is free
// while its object is inactive. Copies are only destroyed by RemovePoolDate. A copy given
// back keeps nothing of its use: its tweens are killed, its routines and delayed calls stop
// with its deactivation, and handles taken to it before read empty.
class ObjectPool : public engine::Behaviour {
public:
    using Pool = std::vector<engine::Ref<engine::GameObject>>;

    static ObjectPool* Instance;

    ObjectPool();
    ~ObjectPool() override;

    bool CreatePool(const PoolTemplate* objToPool, int initialPoolSize);
    engine::GameObject* GetObject(const PoolTemplate& objToPool, engine::GameObject* parent);
    template <class M>
    M* GetObject(const PoolTemplate& objToPool, engine::GameObject* parent) {
        return GetObject(objToPool, parent)->GetComponent<M>();
    }
    void Restore(engine::GameObject* objToPool);
    void Restore_Obj(const PoolTemplate& objToPool);
    void Restore_All();
    void RemovePoolDate();

    // The pool of a template name; nullptr when there is none.
    const Pool* Find(const std::string& name) const;

private:
    struct Entry {
        Pool copies;
        bool keptByRestoreAll = false;
    };

    engine::GameObject* MakeCopy(const PoolTemplate& objToPool, std::string name,
                                 engine::GameObject* parent);
    // Deactivates the copy and ends its use; the pool's own handle to it is renewed with it.
    void Retire(engine::GameObject& copy);
    // The pool's handle to the copy; none for an object that is in no pool.
    engine::Ref<engine::GameObject>* SlotOf(const engine::GameObject& copy);

    std::unique_ptr<std::map<std::string, Entry>> objectPools;
};
