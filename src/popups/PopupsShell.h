#pragma once

// Registers the timer keeper's day checks with the application root.
void RegisterPopupsWithShell();
