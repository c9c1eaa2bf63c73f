/*
 * Collects destruction requests and carries them out in Process, components before objects in each
 * round. Delayed requests wait in a heap until game time reaches them.
 */
#include "engine/core/DestructionQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

// The standard heap keeps its greatest element in front, so comparing by "later" puts the soonest
// there; order settles ties first come, first served.
bool DestructionQueue::Later(const Delayed& a, const Delayed& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.order > b.order;
}

void DestructionQueue::Add(GameObject& object, float delay) {
    if (delay > 0) {
        delayed_.push_back({time_.time + delay, ++nextOrder_, Ref<GameObject>(&object)});
        std::push_heap(delayed_.begin(), delayed_.end(), Later);
    } else {
        objects_.emplace_back(&object);
    }
}

void DestructionQueue::Add(Component& component) {
    components_.emplace_back(&component);
}

void DestructionQueue::Process() {
    while (!delayed_.empty() && delayed_.front().due <= time_.time + TimeState::kDueSlack) {
        std::pop_heap(delayed_.begin(), delayed_.end(), Later);
        objects_.push_back(std::move(delayed_.back().object));
        delayed_.pop_back();
    }
    while (!objects_.empty() || !components_.empty()) {
        // Callbacks may queue more while this batch runs. They fill the emptied member list, and
        // the outer loop takes them in its next round.
        std::vector<Ref<Component>> components = std::move(components_);
        components_.clear();
        for (const Ref<Component>& component : components) {
            if (Component* live = component.get()) live->gameObject().RemoveComponentNow(live);
        }
        std::vector<Ref<GameObject>> objects = std::move(objects_);
        objects_.clear();
        for (const Ref<GameObject>& object : objects) {
            if (GameObject* live = object.get()) DestroyNow(*live);
        }
    }
}

void DestructionQueue::DestroyNow(GameObject& object) {
    // The whole subtree is deactivated before any OnDestroy runs, and the memory is released last.
    object.BeginDestroy();
    object.NotifyDestroy();
    const std::unique_ptr<GameObject> freed = object.DetachFromContainer();
}

void DestructionQueue::Clear() {
    delayed_.clear();
    objects_.clear();
    components_.clear();
}

}  // namespace engine
