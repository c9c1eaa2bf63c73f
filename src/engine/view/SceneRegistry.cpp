/*
 * Keeps one list of registered components for the whole program and derives the scene's roots from
 * it. The pointers are not owned and Roots dereferences each of them, so a component must be
 * removed before it is destroyed.
 */
#include "engine/view/SceneRegistry.h"

#include <algorithm>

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

// Removing an unregistered component does nothing. The erase keeps the others in registration
// order, which fixes the order of the extra roots.
void SceneRegistry::Remove(const Component* component) {
    auto& all = Registered();
    if (const auto found = std::find(all.begin(), all.end(), component); found != all.end())
        all.erase(found);
}

void SceneRegistry::Roots(std::vector<GameObject*>& roots) {
    roots.clear();
    const Scene& scene = SceneManager::ActiveScene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) roots.push_back(scene.GetRoot(i));
    // Few roots: a search beats a set that allocates every frame.
    for (const Component* component : Registered()) {
        GameObject* root = &component->gameObject();
        while (root->parent() != nullptr) root = root->parent();
        // Many components can share a root, so it is added just once.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
}

}  // namespace engine
