#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/BehaviourRunner.h"
#include "engine/core/DestructionQueue.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/TimeState.h"

namespace engine {

struct SceneState {
    SceneState();

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;  // Objects marked DontDestroyOnLoad.
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::optional<std::string> pendingLoad;
};

// Everything the engine core keeps between frames, in one place so that it is torn down
// in a known order: the objects first, while the schedulers they unregister from exist.
class CoreState {
public:
    static CoreState& Get();
    ~CoreState();

    TimeState time;
    BehaviourRunner behaviours;
    RoutineScheduler routines{time};
    InvokeScheduler invokes{time};
    DestructionQueue destruction{time};
    SystemRegistry systems;
    std::set<std::string, std::less<>> reportedMissingMethods;
    SceneState scenes;

private:
    CoreState() = default;
};

}  // namespace engine
