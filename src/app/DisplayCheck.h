#pragma once

#include <string>

// Whether a window can be opened at all. Without a display server SDL could only fail
// or hang probing, so this is asked before any video set-up.
bool DisplayAvailable(std::string& reason);
