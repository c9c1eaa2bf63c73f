#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Created only through GameObject::AddComponent,
// which makes the owner known already inside the constructor.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    template <class T>
    T* GetComponent() const;

protected:
    Component();

private:
    GameObject* owner_;
};

}  // namespace engine

// GetComponent needs the complete GameObject; it is defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
