/*
 * Starts an external opener program for a target and reaps it in the background. Open() asks
 * Program() for the name, spawns it with the target as argument and leaves the wait to a detached
 * thread. The override set by SetProgram() is shared state under its own mutex and wins over the
 * environment variable.
 */
#include "engine/io/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

std::mutex& programMutex() {
    static std::mutex m;
    return m;
}

std::string& programOverride() {
    static std::string program;
    return program;
}

}  // namespace

std::string DesktopOpener::Program() {
    {
        std::lock_guard lock(programMutex());
        if (!programOverride().empty()) return programOverride();
    }
    const char* value = std::getenv("PELORIN_OPENER");
    return value != nullptr && *value != '\0' ? std::string(value) : std::string("xdg-open");
}

void DesktopOpener::SetProgram(std::string program) {
    std::lock_guard lock(programMutex());
    programOverride() = std::move(program);
}

std::optional<pid_t> DesktopOpener::Open(const std::string& target) {
    if (target.empty()) {
        Log::Error("[Opener] nothing to open");
        return std::nullopt;
    }
    std::string program = Program();
    std::string argument = target;
    // The argument array needs writable, null-terminated strings, hence the local copies of
    // program and target.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for a bare name and returns the error number itself, so errno is not
    // consulted.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("[Opener] could not start " + program + ": " + std::strerror(error));
        return std::nullopt;
    }
    // Some openers stay until the viewer closes; a waiting thread keeps them from lingering
    // as zombies without holding up the frame loop.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the child would stay unreaped.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

}  // namespace engine
