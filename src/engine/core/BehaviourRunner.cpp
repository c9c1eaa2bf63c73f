/*
 * Keeps behaviours in two lists, one waiting for Start and one receiving updates, and moves them
 * from the first to the second once Start has run. Each behaviour stores its own index in each
 * list, which makes removal a direct write of null instead of a search.
 */
#include "engine/core/BehaviourRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"

namespace engine {

void BehaviourRunner::SlotList::Add(Behaviour& behaviour) {
    std::size_t& slot = behaviour.*slot_;
    // Adding twice is harmless: a behaviour already listed keeps its place.
    if (slot != Behaviour::kNoSlot) return;
    slot = items_.size();
    items_.push_back(&behaviour);
}

void BehaviourRunner::SlotList::Remove(Behaviour& behaviour) {
    std::size_t& slot = behaviour.*slot_;
    if (slot == Behaviour::kNoSlot) return;
    items_[slot] = nullptr;
    slot = Behaviour::kNoSlot;
    ++holes_;
}

void BehaviourRunner::SlotList::Compact() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (Behaviour* behaviour : items_) {
        if (!behaviour) continue;
        // The stored index must follow the move, or a later Remove would clear some other
        // behaviour's entry.
        behaviour->*slot_ = kept;
        items_[kept++] = behaviour;
    }
    items_.resize(kept);
    holes_ = 0;
}

void BehaviourRunner::SlotList::Clear() {
    for (Behaviour* behaviour : items_) {
        if (behaviour) behaviour->*slot_ = Behaviour::kNoSlot;
    }
    items_.clear();
    holes_ = 0;
}

BehaviourRunner::BehaviourRunner()
    : starts_(&Behaviour::startSlot_), updates_(&Behaviour::updateSlot_) {}

void BehaviourRunner::Schedule(Behaviour& behaviour) {
    if (behaviour.started_) {
        updates_.Add(behaviour);
    } else {
        starts_.Add(behaviour);
    }
}

void BehaviourRunner::Unschedule(Behaviour& behaviour) {
    starts_.Remove(behaviour);
    updates_.Remove(behaviour);
}

void BehaviourRunner::RunStarts() {
    // The size is read again on each turn, so entries appended by a Start callback are reached
    // too.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Behaviour* behaviour = starts_.at(i);
        if (!behaviour) continue;
        starts_.Remove(*behaviour);
        if (behaviour->started_ || !behaviour->live_) continue;
        // Set before the callback, so a behaviour disabled and re-enabled inside Start goes to the
        // update list instead of starting twice.
        behaviour->started_ = true;
        Guarded("Start", [behaviour] { behaviour->Start(); });
        if (behaviour->live_) updates_.Add(*behaviour);
    }
    starts_.Clear();
}

void BehaviourRunner::RunUpdate() {
    // The count is fixed up front: a behaviour added during this pass gets its first Update next
    // frame, though LateUpdate may reach it in this one.
    for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
        if (Behaviour* behaviour = updates_.at(i)) {
            Guarded("Update", [behaviour] { behaviour->Update(); });
        }
    }
    updates_.Compact();
}

void BehaviourRunner::RunLateUpdate() {
    for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
        if (Behaviour* behaviour = updates_.at(i)) {
            Guarded("LateUpdate", [behaviour] { behaviour->LateUpdate(); });
        }
    }
    updates_.Compact();
}

std::vector<Behaviour*> BehaviourRunner::LiveBehaviours() const {
    std::vector<Behaviour*> live;
    for (const SlotList* list : {&starts_, &updates_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (Behaviour* behaviour = list->at(i)) live.push_back(behaviour);
        }
    }
    return live;
}

void BehaviourRunner::Clear() {
    starts_.Clear();
    updates_.Clear();
}

}  // namespace engine
