#include "engine/core/CoreState.h"

#include "engine/core/GameObject.h"

namespace engine {

SceneState::SceneState()
    : active(std::make_unique<Scene>("")),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

CoreState& CoreState::Get() {
    static CoreState state;
    return state;
}

CoreState::~CoreState() {
    // No callbacks at exit: other parts of the program may already be gone.
    scenes.active.reset();
    scenes.persistent.reset();
}

}  // namespace engine
