#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours waiting for Start and those receiving Update and LateUpdate. Removal
// leaves a hole that is compacted after the pass, so game code may add, enable, disable
// or destroy behaviours while a pass runs.
class BehaviourRunner {
public:
    BehaviourRunner();

    // For a behaviour that just became active and enabled.
    void Schedule(Behaviour& behaviour);
    void Unschedule(Behaviour& behaviour);

    // Behaviours scheduled during the pass get their Start in the same pass.
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    std::vector<Behaviour*> LiveBehaviours() const;
    void Clear();

private:
    class SlotList {
    public:
        explicit SlotList(std::size_t Behaviour::*slot) : slot_(slot) {}
        void Add(Behaviour& behaviour);
        void Remove(Behaviour& behaviour);
        void Compact();
        void Clear();
        std::size_t size() const { return items_.size(); }
        Behaviour* at(std::size_t index) const { return items_[index]; }

    private:
        std::size_t Behaviour::*slot_;
        std::vector<Behaviour*> items_;
        std::size_t holes_ = 0;
    };

    SlotList starts_;
    SlotList updates_;
};

}  // namespace engine
