/*
 * Passes each message to stderr, the open file and the listeners, in that order and before Write
 * returns. All settings sit in one sink shared by the whole program.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct Sink {
    std::ofstream file;
    bool toStderr = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

Sink& sink() {
    // Built on first use, so logging also works during static initialization.
    static Sink s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Exception: return "[exception] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Sink& s = sink();
    if (s.toStderr) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file.is_open()) {
        s.file << prefix(level) << message << '\n';
        // Flushed per line so that a later crash does not lose it.
        s.file.flush();
    }
    // Copy so a listener may remove itself.
    auto listeners = s.listeners;
    // A listener removed during this loop still gets the current message; one added gets the next.
    for (auto& [id, listener] : listeners) listener(level, message);
}

void Log::OpenFile(const std::filesystem::path& path) {
    Sink& s = sink();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    // The file is closed here, so this error reaches only stderr and the listeners.
    if (!s.file.is_open()) Write(LogLevel::Error, "cannot open log file " + path.string());
}

void Log::SetStderrEnabled(bool enabled) { sink().toStderr = enabled; }

int Log::AddListener(Listener listener) {
    Sink& s = sink();
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { sink().listeners.erase(id); }

}  // namespace engine
