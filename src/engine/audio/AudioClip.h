#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One sound file found under the resource root's Sound folder, looked up once by name.
struct AudioClip {
    std::string name;
    std::filesystem::path path;
    double length = 0;  // seconds of one pass through the clip
};

}  // namespace engine
