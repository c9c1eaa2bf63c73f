/*
 * Keeps each drawable registered with SceneRegistry from construction to destruction.
 */
#include "engine/view/Drawable.h"

#include "engine/view/SceneRegistry.h"

namespace engine {

Drawable::Drawable() {
    SceneRegistry::Add(this);
}

Drawable::~Drawable() {
    SceneRegistry::Remove(this);
}

}  // namespace engine
