#pragma once

// Registers the match engine with the application root: the stage start of GameStart and
// the board's objects in every "Threematch" scene.
void RegisterMatchWithShell();
