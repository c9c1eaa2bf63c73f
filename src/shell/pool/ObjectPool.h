#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shell/pool/PoolTemplate.h"

// Reusable copies of scene object templates, grouped by template name. A copy is free
// while its object is inactive. Copies are only destroyed by RemovePoolDate.
class ObjectPool : public engine::Behaviour {
public:
    using Pool = std::vector<engine::Ref<engine::GameObject>>;

    static ObjectPool* Instance;

    // Tells the board cells' copies, which Restore_All leaves in place. The board
    // subsystem sets it.
    static void SetBoardCellTest(std::function<bool(const engine::GameObject&)> isBoardCell);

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
    engine::GameObject* MakeCopy(const PoolTemplate& objToPool, std::string name,
                                 engine::GameObject* parent);

    std::unique_ptr<std::map<std::string, Pool>> objectPools;
};
