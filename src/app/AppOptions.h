#pragma once

#include <optional>
#include <string>
#include <vector>

// Command line of the pelorin executable.
struct AppOptions {
    bool headless = false;
    bool help = false;
    int frames = 0;  // 0: run until quit.
    int stage = 0;   // Developer start of this stage; 0: the normal start-up.
    // The board AI plays the stages, through the touch input.
    bool autoplay = false;
    // Seed of the gameplay generator and of the AI's own picks.
    std::optional<unsigned> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;  // PNG file of the last frame.
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // Empty when the command line was understood.
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments);
std::string AppUsage();
