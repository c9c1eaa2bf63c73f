/*
 * Resolves and creates the program's data folder lazily, behind one mutex-guarded state. Path()
 * picks the default when no path is set, creates the folder and then marks the state ready. Set()
 * only stores a path and clears that mark, so the folder is created by the next Path() call; an
 * empty path brings the default back.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path path;
    bool ready = false;
};

FolderState& state() {
    static FolderState s;
    return s;
}

std::filesystem::path nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the search moves on to the next one.
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

std::filesystem::path defaultPath() {
    if (auto dir = nonEmptyEnv("PELORIN_DATA_DIR"); !dir.empty()) return dir;
    if (auto dir = nonEmptyEnv("XDG_DATA_HOME"); !dir.empty()) return dir / "pelorin";
    if (auto home = nonEmptyEnv("HOME"); !home.empty()) {
        return home / ".local" / "share" / "pelorin";
    }
    return std::filesystem::current_path() / "pelorin-data";
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    FolderState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.ready) {
        if (s.path.empty()) s.path = defaultPath();
        std::error_code error;
        std::filesystem::create_directories(s.path, error);
        if (error) {
            Log::Error("cannot create data folder " + s.path.string() + ": " + error.message());
        }
        // Set even after a failed creation: the error is logged once and creation is not retried
        // until Set() is called.
        s.ready = true;
    }
    return s.path;
}

void DataFolder::Set(std::filesystem::path path) {
    FolderState& s = state();
    std::lock_guard lock(s.mutex);
    s.path = std::move(path);
    s.ready = false;
}

}  // namespace engine
