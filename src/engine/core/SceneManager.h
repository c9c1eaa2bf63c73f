#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"

namespace engine {

// Scenes are built in code: a builder registered by name creates the scene's objects.
class SceneManager {
public:
    // Replaces a builder of the same name.
    static void Register(std::string name, std::function<void()> builder);
    // Replaces the active scene at the end of the frame; objects marked DontDestroyOnLoad
    // survive. An unknown name is logged and ignored.
    static void LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
    static Scene& ActiveScene();

private:
    friend class GameObject;
    friend class Engine;

    static Scene& PersistentScene();
    static void ProcessPendingLoad();
    // Destroys every object of both scenes and forgets a pending load.
    static void Clear();
};

}  // namespace engine
