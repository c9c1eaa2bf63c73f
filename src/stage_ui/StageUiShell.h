#pragma once

// Registers the stage HUD with the application root: the tall-screen flag as the root's
// stage-screen service, and the HUD's root screen in every "Threematch" scene.
void RegisterStageUiWithShell();
