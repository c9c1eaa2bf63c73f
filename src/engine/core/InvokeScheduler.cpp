/*
 * Runs delayed method calls from a heap ordered by due time. Add queues an entry under a fresh
 * serial; RunDue moves the due ones into a batch, then looks each serial up in its owner's
 * invokes_, which supplies the name and rate.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

bool InvokeScheduler::Later(const Entry& a, const Entry& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.order > b.order;
}

void InvokeScheduler::Push(Entry entry) {
    entry.order = ++nextOrder_;
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

std::uint64_t InvokeScheduler::Add(Behaviour& owner, float delay) {
    const std::uint64_t serial = ++nextSerial_;
    Push({time_.time + (delay > 0 ? delay : 0.0), 0, serial, &owner, owner.lifetime()});
    return serial;
}

void InvokeScheduler::RunDue() {
    // Calls made by these calls wait for the next frame at the earliest.
    batch_.clear();
    while (!heap_.empty() && heap_.front().due <= time_.time + TimeState::kDueSlack) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        batch_.push_back(std::move(heap_.back()));
        heap_.pop_back();
    }
    for (Entry& entry : batch_) {
        // Must come before owner is dereferenced, since the entry does not keep it alive.
        if (entry.alive.expired()) continue;
        Behaviour& owner = *entry.owner;
        auto pending = std::find_if(owner.invokes_.begin(), owner.invokes_.end(),
                                    [&](const auto& p) { return p.serial == entry.serial; });
        if (pending == owner.invokes_.end()) continue;
        const std::string name = pending->name;
        if (pending->rate > 0) {
            // Counts from the previous due time, so lateness does not add up: due 1.0 at rate 0.5,
            // run at 1.2, is next due at 1.5.
            entry.due += pending->rate;
            Push(std::move(entry));
        } else {
            owner.invokes_.erase(pending);
        }
        owner.CallMethod(name);
    }
    batch_.clear();
}

void InvokeScheduler::Clear() {
    heap_.clear();
    batch_.clear();
}

}  // namespace engine
