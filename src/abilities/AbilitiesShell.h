#pragma once

namespace engine {
class GameObject;
}

// Adds the abilities to every "Threematch" scene: the effect and ability managers next to
// the board, over the scene's cells and piece sprites. Register after the match engine so
// that the board exists when the managers start.
void RegisterAbilitiesWithShell();

// The scene object of the abilities: both managers, wired to the board of the scene's
// match runner.
engine::GameObject* CreateAbilityObject();
