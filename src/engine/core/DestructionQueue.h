#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TimeState.h"

namespace engine {

class Component;
class GameObject;

// Destructions asked for during a frame, carried out at its end.
class DestructionQueue {
public:
    explicit DestructionQueue(const TimeState& time) : time_(time) {}

    void Add(GameObject& object, float delay);
    void Add(Component& component);
    // Destroys what is due, including what the destroyed objects' callbacks destroy.
    void Process();
    void Clear();

    // Runs the callbacks of the object and everything below it, then frees it.
    static void DestroyNow(GameObject& object);

private:
    struct Delayed {
        double due;
        std::uint64_t order;
        Ref<GameObject> object;
    };
    static bool Later(const Delayed& a, const Delayed& b);

    const TimeState& time_;
    std::vector<Delayed> delayed_;
    std::vector<Ref<GameObject>> objects_;
    std::vector<Ref<Component>> components_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
