#pragma once

// Registers the popups with the application root: the timer keeper's day checks, the popup
// hub with the end-of-stage popups in every "Threematch" scene, and what those popups need
// of the stage list.
void RegisterPopupsWithShell();
