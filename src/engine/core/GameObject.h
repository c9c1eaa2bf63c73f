#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Scene;

// A node of the scene: name, active flag, layer, transform, children and components.
// The scene owns root objects; an object owns its children and components.
class GameObject : public Object {
    struct CreateKey {
        explicit CreateKey() = default;
    };

public:
    GameObject(CreateKey, std::string name);
    ~GameObject() override;

    // Without a parent the object becomes a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (after `delay` seconds of game time if given).
    static void Destroy(GameObject* object, float delay = 0);
    static void Destroy(Component* component);
    // Moves the object's root into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // Active objects of the loaded scenes. "A/B/C" matches C under B under an A at any
    // depth; a leading '/' anchors A at the roots.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // worldPositionStays keeps world position, rotation and scale; otherwise the local values.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    // Path of child names relative to this object ("Panel/Button"); inactive children included.
    GameObject* FindChild(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    template <class T, class... A>
    T* AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Every component in order, read in place: for walks that must not allocate and do
    // not add or remove components meanwhile.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // This object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors, regardless of their active state.
    template <class T>
    T* GetComponentInParent() const;
    // First one on an active object of the loaded scenes.
    template <class T>
    static T* FindObjectOfType();

    // Calls the method registered under that name on every Behaviour of this object.
    void SendMessage(std::string_view method) const;

private:
    friend class Component;
    friend class DestructionQueue;
    friend class SceneManager;

    // Owner handed to the Component constructor while AddComponent builds it.
    class ConstructionScope {
    public:
        explicit ConstructionScope(GameObject* owner);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        GameObject* previous_;
    };
    static GameObject*& constructingOwner();

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActive();
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    std::unique_ptr<GameObject> DetachFromContainer();
    Scene& sceneOfRoot() const;
    static std::vector<GameObject*> LoadedRoots();

    // Callbacks of a real destruction, then the object is freed by its owner.
    void BeginDestroy();
    void NotifyDestroy();
    void RemoveComponentNow(Component* component);

    // Depth-first walk handing matches to `out` until it returns false.
    template <class T, class Out>
    bool CollectInChildren(bool includeInactive, Out& out) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // Set on roots only.
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    std::unique_ptr<T> component;
    {
        ConstructionScope scope(this);
        component = std::make_unique<T>(std::forward<A>(args)...);
    }
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T, class Out>
bool GameObject::CollectInChildren(bool includeInactive, Out& out) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            if (!out(match)) return false;
        }
    }
    for (const auto& child : children_) {
        if (!child->template CollectInChildren<T>(includeInactive, out)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* first = nullptr;
    auto take = [&first](T* match) {
        first = match;
        return false;
    };
    CollectInChildren<T>(includeInactive, take);
    return first;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto take = [&found](T* match) {
        found.push_back(match);
        return true;
    };
    CollectInChildren<T>(includeInactive, take);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* root : LoadedRoots()) {
        if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
