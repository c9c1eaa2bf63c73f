/*
 * Binds a new component to the owner being constructed for, and aborts without one because owner_
 * is later dereferenced unchecked.
 */
#include "engine/core/Component.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

Component::Component() : owner_(GameObject::constructingOwner()) {
    if (!owner_) {
        Log::Error("A Component was constructed outside GameObject::AddComponent");
        std::abort();
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace engine
