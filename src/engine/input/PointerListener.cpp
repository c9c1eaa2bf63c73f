/*
 * Looks for an existing listener before adding one, so repeated calls share its handlers.
 */
#include "engine/input/PointerListener.h"

#include "engine/core/GameObject.h"

namespace engine {

PointerListener& PointerListener::Get(GameObject& object) {
    if (auto* listener = object.GetComponent<PointerListener>()) return *listener;
    return *object.AddComponent<PointerListener>();
}

}  // namespace engine
