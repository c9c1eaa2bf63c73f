#include "engine/view/SceneRegistry.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

std::vector<const Component*>& Registered() {
    static std::vector<const Component*> components;
    return components;
}

}  // namespace

void SceneRegistry::Add(const Component* component) {
    Registered().push_back(component);
}

void SceneRegistry::Remove(const Component* component) {
    auto& all = Registered();
    if (const auto found = std::find(all.begin(), all.end(), component); found != all.end())
        all.erase(found);
}

std::vector<GameObject*> SceneRegistry::Roots() {
    std::vector<GameObject*> roots = SceneManager::ActiveScene().GetRootGameObjects();
    std::unordered_set<const GameObject*> seen(roots.begin(), roots.end());
    for (const Component* component : Registered()) {
        GameObject* root = &component->gameObject();
        while (root->parent() != nullptr) root = root->parent();
        if (seen.insert(root).second) roots.push_back(root);
    }
    return roots;
}

}  // namespace engine
