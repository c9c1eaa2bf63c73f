#pragma once

#include <functional>

class GameManager;

// The scene the game starts with: the logo movie, which hands over to "logo".
inline constexpr const char* kFirstScene = "Intro";

// Registers the builders of the scenes kFirstScene, "logo" and "Threematch" with the scene
// manager.
void RegisterShellScenes();

// Adds a part to every "Threematch" scene built from now on: the subsystems above the
// shell place their objects and root screens with it (appending to m_UIRootInfo).
void AddThreematchPart(std::function<void(GameManager&)> part);
// Forgets the parts added so far.
void ClearThreematchParts();
