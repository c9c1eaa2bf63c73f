#pragma once

#include <filesystem>

namespace engine {

// The folder for everything the program writes: preferences, logs, saved games.
// Default: $PELORIN_DATA_DIR, else $XDG_DATA_HOME/pelorin, else ~/.local/share/pelorin.
class DataFolder {
public:
    // Created on first use.
    static const std::filesystem::path& Path();
    static void Set(std::filesystem::path path);
};

}  // namespace engine
