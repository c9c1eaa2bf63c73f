/*
 * Maintains the object tree, in which each object is owned either by its parent's child list or,
 * for a root, by its scene's root list. Moving an object means taking ownership out of one list
 * and handing it to another. RefreshActive derives the effective active state from the tree and
 * passes changes to behaviours, and creation, reparenting and destruction all build on these two
 * mechanisms.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoreState.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    // A trailing slash leaves the rest empty, so "A/" is treated like "A".
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Follows the rest of a path down from `from`, trying every child of a matching name.
GameObject* Descend(const GameObject& from, std::string_view path, bool activeOnly) {
    const auto [segment, rest] = SplitFirst(path);
    for (std::size_t i = 0; i < from.childCount(); ++i) {
        GameObject* child = from.GetChild(i);
        if (child->name() != segment || (activeOnly && !child->activeInHierarchy())) continue;
        if (rest.empty()) return child;
        // A dead end does not stop the search: with two children named "A", "A/B" is still found
        // when only the second has a "B".
        if (GameObject* found = Descend(*child, rest, activeOnly)) return found;
    }
    return nullptr;
}

// Searches depth first, trying a node before its children. An inactive node ends its branch, since
// nothing below it can be active.
GameObject* SearchActive(GameObject& node, std::string_view first, std::string_view rest) {
    if (!node.activeInHierarchy()) return nullptr;
    if (node.name() == first) {
        if (rest.empty()) return &node;
        if (GameObject* found = Descend(node, rest, true)) return found;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (GameObject* found = SearchActive(*node.GetChild(i), first, rest)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::ConstructionScope::ConstructionScope(GameObject* owner)
    : previous_(constructingOwner()) {
    // The previous owner is kept and restored by the destructor, so scopes can nest when a
    // component's constructor adds components to another object.
    constructingOwner() = owner;
}

GameObject::ConstructionScope::~ConstructionScope() {
    constructingOwner() = previous_;
}

GameObject*& GameObject::constructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}

GameObject::GameObject(CreateKey, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(CreateKey{}, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        // Copied directly without callbacks, because the new object has no components yet.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object, float delay) {
    // The object is only queued here and stays active until the queue is processed; null is
    // ignored.
    if (object) CoreState::Get().destruction.Add(*object, delay);
}

void GameObject::Destroy(Component* component) {
    if (component) CoreState::Get().destruction.Add(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots sit in a scene's list, so the whole tree containing the object moves, not just
    // the object.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene& persistent = SceneManager::PersistentScene();
    if (root->scene_ == &persistent) return;
    std::unique_ptr<GameObject> owned = root->DetachFromContainer();
    root->scene_ = &persistent;
    persistent.roots_.push_back(std::move(owned));
}

std::vector<GameObject*> GameObject::LoadedRoots() {
    std::vector<GameObject*> roots = SceneManager::ActiveScene().GetRootGameObjects();
    for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects()) {
        roots.push_back(root);
    }
    return roots;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // A leading slash ties the first name to a root: "/A/B" needs a root "A", while "A/B" may
    // begin at an active "A" of any depth. A lone slash finds nothing.
    const bool anchored = nameOrPath.starts_with('/');
    if (anchored) nameOrPath.remove_prefix(1);
    if (nameOrPath.empty()) return nullptr;
    const auto [first, rest] = SplitFirst(nameOrPath);
    for (GameObject* root : LoadedRoots()) {
        if (anchored) {
            if (root->name_ != first || !root->activeInHierarchy_) continue;
            if (rest.empty()) return root;
            if (GameObject* found = Descend(*root, rest, true)) return found;
        } else if (GameObject* found = SearchActive(*root, first, rest)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // An object is active only if it and all its ancestors are switched on; one being destroyed
    // counts as inactive whatever its own switch says.
    const bool active = activeSelf_ && !destroying_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    // Stored before the callbacks, so they see the new state and a nested change can be told apart
    // from this one.
    activeInHierarchy_ = active;
    // Callbacks may flip this object again; the nested call then finishes the job.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // If an Awake here calls SetActive(false), the nested pass has already deactivated the
        // components, and going on would activate the later ones on an inactive object.
        if (activeInHierarchy_ != active) return;
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) {
            if (active) {
                behaviour->HandleActivated();
            } else {
                behaviour->HandleDeactivated();
            }
        }
    }
    // Callbacks may add or move children, so the walk uses a copy of the list.
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    for (GameObject* child : children) {
        if (activeInHierarchy_ != active) return;
        // A child that was moved elsewhere has already been refreshed by SetParent.
        if (child->parent_ == this) child->RefreshActive();
    }
}

// Relies on scene_ being set for every root; a child has parent_ instead, and its scene_ may be
// null.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Hands ownership to the caller, and the object is freed if the result is dropped. It searches the
// list that parent_ and scene_ point to, so it must run before either is changed.
std::unique_ptr<GameObject> GameObject::DetachFromContainer() {
    auto& list = siblings();
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

Scene& GameObject::sceneOfRoot() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root->scene_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walking up from the new parent catches both the object itself and its descendants, either of
    // which would close a loop and cut the subtree off from its scene.
    for (const GameObject* up = parent; up; up = up->parent_) {
        if (up == this) {
            Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    }
    // Scene and world values are read while the old ancestors are still linked, as neither can be
    // worked out after the move.
    Scene& scene = sceneOfRoot();
    const Vector3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> owned = DetachFromContainer();
    parent_ = parent;
    scene_ = nullptr;
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        // An object released from its parent becomes a root of the scene it was already in, which
        // need not be the active one.
        scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }

    transform_.Invalidate();
    if (worldPositionStays) {
        if (parent) {
            const Transform& up = parent->transform_;
            const Vector3 upScale = up.lossyScale();
            Vector3 scale = transform_.localScale_;
            // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
            // parent's scale is zero no local value can restore it, so the old one stays.
            if (upScale.x != 0) scale.x = worldScale.x / upScale.x;
            if (upScale.y != 0) scale.y = worldScale.y / upScale.y;
            if (upScale.z != 0) scale.z = worldScale.z / upScale.z;
            transform_.localPosition_ = up.InverseTransformPoint(worldPosition);
            // Rotations are plain angles that add up along the tree: a world 90 under a parent at
            // 30 becomes a local 60.
            transform_.localRotation_ = worldRotation - up.rotation();
            transform_.localScale_ = scale;
        } else {
            transform_.localPosition_ = worldPosition;
            transform_.localRotation_ = worldRotation;
            transform_.localScale_ = worldScale;
        }
    }
    // Runs last, so callbacks see the finished parent link and transform when the new parent
    // changes the active state.
    RefreshActive();
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    return Descend(*this, path, false);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range positions are pulled in: a negative index means first, one past the end means
    // last.
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target < current) {
        // Rotating shifts the objects in between by one and keeps their order: in A B C D, moving
        // D to 1 gives A D B C, and moving A to 2 gives B C A D.
        std::rotate(list.begin() + target, list.begin() + current, list.begin() + current + 1);
    } else if (target > current) {
        std::rotate(list.begin() + current, list.begin() + current + 1, list.begin() + target + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    // The component is already in the list when Awake runs. On an inactive object Awake waits
    // until RefreshActive activates it.
    if (behaviour && activeInHierarchy_) behaviour->HandleActivated();
}

void GameObject::SendMessage(std::string_view method) const {
    if (!activeInHierarchy_) return;
    // The receivers are gathered first because a called method may add components. Disabled
    // behaviours are included, as only the object's active state is checked.
    std::vector<Behaviour*> receivers;
    for (const auto& component : components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            receivers.push_back(behaviour);
    }
    for (Behaviour* behaviour : receivers) behaviour->CallMethod(method);
}

void GameObject::BeginDestroy() {
    destroying_ = true;
    for (const auto& child : children_) child->BeginDestroy();
    // Just the top of the destroyed subtree refreshes, and that pass carries down to the children.
    // Every object is marked by then, so OnDisable runs throughout the subtree ahead of the first
    // OnDestroy.
    if (!parent_ || !parent_->destroying_) RefreshActive();
}

void GameObject::NotifyDestroy() {
    // Indexed instead of iterated, since OnDestroy may add a component and make the vector
    // reallocate. Parents are notified before their children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get()))
            behaviour->HandleDestroy();
    }
    std::vector<GameObject*> children;
    for (const auto& child : children_) children.push_back(child.get());
    for (GameObject* child : children) child->NotifyDestroy();
}

void GameObject::RemoveComponentNow(Component* component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->HandleDestroy();
    // Looked up only after OnDestroy has run, because the callback may change the list and
    // invalidate an earlier iterator.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

}  // namespace engine
