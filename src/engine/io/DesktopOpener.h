#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Hands a file or link to the desktop's opener (xdg-open unless $PELORIN_OPENER names
// another program). The opener is started directly with the target as its one argument,
// never through a shell, so no character of the target is interpreted; it runs on its own
// and is reaped when it ends.
class DesktopOpener {
public:
    // The opener's process id; nothing (logged) when it could not be started.
    static std::optional<pid_t> Open(const std::string& target);
    static std::optional<pid_t> Open(const std::filesystem::path& file) {
        return Open(file.string());
    }

    static std::string Program();
    // Replaces the program for this run; the empty text goes back to the default.
    static void SetProgram(std::string program);
};

}  // namespace engine
