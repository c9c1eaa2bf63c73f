/*
 * Runs registered callbacks phase by phase, in ascending order value. Add and Remove leave the
 * layout of the phase lists untouched while a Run is active: additions wait in added_ and removals
 * set a flag. Settle applies both once the outermost Run has ended.
 */
#include "engine/core/SystemRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guarded.h"

namespace engine {

int SystemRegistry::Add(FramePhase phase, std::function<void()> system, int order) {
    const int id = ++nextId_;
    System entry{id, order, std::move(system)};
    if (running_ > 0) {
        added_.emplace_back(phase, std::move(entry));
    } else {
        Insert(phase, std::move(entry));
    }
    return id;
}

void SystemRegistry::Insert(FramePhase phase, System system) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    // Finds the place after systems of equal order, so ties run in the order they were inserted: a
    // new 5 in 0, 5, 8 lands before the 8.
    auto at = std::upper_bound(list.begin(), list.end(), system.order,
                               [](int order, const System& s) { return order < s.order; });
    list.insert(at, std::move(system));
}

void SystemRegistry::Remove(int id) {
    for (auto& list : phases_) {
        for (System& system : list) {
            if (system.id == id) system.removed = true;
        }
    }
    std::erase_if(added_, [id](const auto& pending) { return pending.second.id == id; });
    if (running_ == 0) Settle();
}

void SystemRegistry::Run(FramePhase phase) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    // A counter, since a system may itself call Run; an inner call must not settle lists that an
    // outer loop is walking.
    ++running_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].removed) Guarded("engine system", list[i].run);
    }
    --running_;
    if (running_ == 0) Settle();
}

void SystemRegistry::Settle() {
    for (auto& list : phases_) std::erase_if(list, [](const System& s) { return s.removed; });
    auto added = std::move(added_);
    added_.clear();
    for (auto& [phase, system] : added) Insert(phase, std::move(system));
}

void SystemRegistry::Clear() {
    for (auto& list : phases_) list.clear();
    added_.clear();
}

}  // namespace engine
