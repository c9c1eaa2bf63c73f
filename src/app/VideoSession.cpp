#include "VideoSession.h"

#include <SDL.h>

#include <cstdlib>

std::unique_ptr<VideoSession> VideoSession::Open(std::string& error) {
    // With no driver chosen and no display server, SDL could only fail or hang probing.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<VideoSession>(new VideoSession());
}

VideoSession::~VideoSession() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}
