/*
 * Keeps a table of named scene builders and swaps the active scene in two steps. LoadScene just
 * records the wanted name in the shared CoreState; ProcessPendingLoad later destroys the old
 * roots, installs an empty scene and runs the builder to fill it. A load leaves the persistent
 * scene's roots alone, while Clear destroys those too.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/CoreState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"

namespace engine {

namespace {

void DestroyRoots(Scene& scene) {
    // Callbacks of the dying objects may create more roots; they go too.
    while (GameObject* root = scene.GetRoot(0)) DestructionQueue::DestroyNow(*root);
}

}  // namespace

void SceneManager::Register(std::string name, std::function<void()> builder) {
    CoreState::Get().scenes.builders.insert_or_assign(std::move(name), std::move(builder));
}

void SceneManager::LoadScene(std::string_view name) {
    SceneState& scenes = CoreState::Get().scenes;
    if (!scenes.builders.contains(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
        return;
    }
    // A second request before the switch overwrites the first, so the last registered name wins.
    scenes.pendingLoad = std::string(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return ActiveScene().name();
}

Scene& SceneManager::ActiveScene() {
    return *CoreState::Get().scenes.active;
}

Scene& SceneManager::PersistentScene() {
    return *CoreState::Get().scenes.persistent;
}

void SceneManager::ProcessPendingLoad() {
    SceneState& scenes = CoreState::Get().scenes;
    if (!scenes.pendingLoad) return;
    const std::string name = std::move(*scenes.pendingLoad);
    // Reset before the builder runs, so that a LoadScene made by the builder stays pending for the
    // next call.
    scenes.pendingLoad.reset();
    auto found = scenes.builders.find(name);
    if (found == scenes.builders.end()) return;
    // A copy: the builder may register scenes itself.
    const std::function<void()> builder = found->second;
    // The old scene stays installed while its roots die, so their callbacks can still use
    // ActiveScene().
    DestroyRoots(*scenes.active);
    scenes.active = std::make_unique<Scene>(name);
    Guarded("scene builder", builder);
}

void SceneManager::Clear() {
    SceneState& scenes = CoreState::Get().scenes;
    scenes.pendingLoad.reset();
    DestroyRoots(*scenes.active);
    DestroyRoots(*scenes.persistent);
    scenes.active = std::make_unique<Scene>("");
}

}  // namespace engine
