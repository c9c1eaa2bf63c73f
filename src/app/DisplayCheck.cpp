/*
 * Judges from environment variables alone whether a window can open, giving a reason only on
 * failure.
 */
#include "DisplayCheck.h"

#include <cstdlib>

bool DisplayAvailable(std::string& reason) {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}
