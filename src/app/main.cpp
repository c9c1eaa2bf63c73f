#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "VideoSession.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n" << AppUsage();
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << AppUsage();
        return 0;
    }
    if (options.dataDir) engine::DataFolder::Set(*options.dataDir);

    std::unique_ptr<VideoSession> video;
    if (!options.headless) {
        std::string error;
        video = VideoSession::Open(error);
        if (!video) {
            std::cerr << "No display found (" << error << "): run with --headless\n";
            return 1;
        }
    }

    engine::Engine::Init({.headless = options.headless, .maxFrames = options.frames});
    return engine::Engine::Run();
}
