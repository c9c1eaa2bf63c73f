#pragma once

// Registers the world map with the application root: its stage list and HUD as the
// root's world-map services, and its screens in every "Threematch" scene.
void RegisterWorldMapWithShell();
