#pragma once

// Adds the developer cheat panel to the match scene, built only when the application
// root's cheat mode is on: two hidden corner buttons whose unlock sequence shows the
// panel, and a test-action holder.
void RegisterCheatPanel();
