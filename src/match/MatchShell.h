#pragma once

class MatchRunner;

// Registers the match engine with the application root: the stage start of GameStart and
// the board's objects in every "Threematch" scene.
void RegisterMatchWithShell();

// The scene object of the match engine, registered as the root's match service and as the
// board's mission sink and food spawner while it lives.
MatchRunner* CreateMatchObject();
