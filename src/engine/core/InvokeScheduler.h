#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TimeState.h"

namespace engine {

class Behaviour;

// Delayed calls by name, due in scaled game time. The queue holds only when and whose;
// the name and rate stay with the behaviour, so cancelling there is enough.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : time_(time) {}

    // Returns the serial the behaviour records for this call.
    std::uint64_t Add(Behaviour& owner, float delay);
    void RunDue();
    void Clear();

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::uint64_t serial;
        Behaviour* owner;
        std::weak_ptr<const void> alive;
    };
    static bool Later(const Entry& a, const Entry& b);
    void Push(Entry entry);

    const TimeState& time_;
    std::vector<Entry> heap_;
    std::vector<Entry> batch_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
