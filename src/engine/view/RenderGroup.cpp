/*
 * Keeps a render group listed in SceneRegistry from construction until destruction.
 */
#include "engine/view/RenderGroup.h"

#include "engine/view/SceneRegistry.h"

namespace engine {

RenderGroup::RenderGroup() {
    SceneRegistry::Add(this);
}

RenderGroup::~RenderGroup() {
    SceneRegistry::Remove(this);
}

}  // namespace engine
