#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;

// The components the scene order is built from (drawables, colliders, render groups)
// register here, so that roots outside the active scene (kept across scene loads) are
// found too.
class SceneRegistry {
public:
    static void Add(const Component* component);
    static void Remove(const Component* component);

    // The roots of the active scene in scene order, then the other roots holding a
    // registered component, in the order their first such component was registered.
    // Fills `roots`, which keeps its capacity from frame to frame.
    static void Roots(std::vector<GameObject*>& roots);
};

}  // namespace engine
