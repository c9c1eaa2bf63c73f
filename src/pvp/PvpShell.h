#pragma once

// Registers PVP with the application root: the match client as the root's PVP service, and
// the PVP root screen in every "Threematch" scene.
void RegisterPvpWithShell();
