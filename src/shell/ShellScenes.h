#pragma once

#include <functional>

class GameManager;

// Registers the builders of the scenes "logo" and "Threematch" with the scene manager.
void RegisterShellScenes();

// Adds a part to every "Threematch" scene built from now on: the subsystems above the
// shell place their objects and root screens with it (appending to m_UIRootInfo).
void AddThreematchPart(std::function<void(GameManager&)> part);
// Forgets the parts added so far.
void ClearThreematchParts();
