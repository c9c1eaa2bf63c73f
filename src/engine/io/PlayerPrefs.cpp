/*
 * Keeps preferences in a map in memory and tracks which keys differ from the database. Accessors
 * go through ready(), which locks the store and opens the default file if needed, then work on the
 * map alone. Setters and deletions record their key in the changed set, and saveLocked() hands
 * that set with the map to PrefsDatabase. Helpers ending in Locked expect the caller to hold the
 * mutex.
 */
#include "engine/io/PlayerPrefs.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsDatabase.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    PrefsDatabase database;
    bool opened = false;
    PrefsEntries entries;
    // Keys set or deleted since the last successful Save().
    PrefsKeys changed;
    bool clearAll = false;
};

Store& store() {
    static Store s;
    return s;
}

void saveLocked(Store& s) {
    if (!s.opened || (s.changed.empty() && !s.clearAll)) return;
    // The pending marks are dropped only after a successful write, so a failed one can be repeated
    // in full.
    if (s.database.Write(s.clearAll, s.changed, s.entries)) {
        s.changed.clear();
        s.clearAll = false;
    }
}

void closeLocked(Store& s) {
    saveLocked(s);
    s.database.Close();
    s.entries.clear();
    s.changed.clear();
    s.clearAll = false;
    s.opened = false;
}

bool openLocked(Store& s, const std::filesystem::path& file) {
    // Runs first so that pending changes go to the old database before its entries are replaced.
    closeLocked(s);
    // Set before the attempt, so a failed open is not retried on each later access.
    s.opened = true;
    if (s.database.Open(file, s.entries)) return true;
    if (!file.empty()) {
        Log::Error("PlayerPrefs: keeping preferences in memory only");
        s.database.Open({}, s.entries);
    }
    return false;
}

// Takes the lock and opens the default store when nothing is open yet.
std::unique_lock<std::mutex> ready(Store& s) {
    // The lock is returned to the caller, which keeps it for its whole operation, so opening and
    // access are one step.
    std::unique_lock lock(s.mutex);
    if (!s.opened) openLocked(s, DataFolder::Path() / "prefs.sqlite");
    return lock;
}

void markChanged(Store& s, std::string_view key) {
    if (s.changed.find(key) == s.changed.end()) s.changed.emplace(key);
}

template <typename T>
T get(std::string_view key, T def) {
    Store& s = store();
    auto lock = ready(s);
    const auto it = s.entries.find(key);
    if (it == s.entries.end()) return def;
    // There is no conversion between types: after SetInt("volume", 3), GetFloat("volume", 0.5f)
    // returns 0.5.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : def;
}

void set(std::string_view key, PrefsValue value) {
    Store& s = store();
    auto lock = ready(s);
    const auto it = s.entries.find(key);
    if (it != s.entries.end()) {
        it->second = std::move(value);
    } else {
        s.entries.emplace(std::string(key), std::move(value));
    }
    markChanged(s, key);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return openLocked(s, file);
}

void PlayerPrefs::OpenInMemory() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    openLocked(s, {});
}

void PlayerPrefs::Close() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    closeLocked(s);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = store();
    auto lock = ready(s);
    return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    auto lock = ready(s);
    const auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    // The key is now marked but absent from the entries, which Write() takes as an order to delete
    // its row.
    markChanged(s, key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    auto lock = ready(s);
    s.entries.clear();
    // Earlier marks are covered by the full clear. Keys set afterwards are marked again and
    // written after the rows are removed.
    s.changed.clear();
    s.clearAll = true;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return get<std::string>(key, std::string(def));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    return get<int>(key, def);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return get<float>(key, def);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}

void PlayerPrefs::Save() {
    Store& s = store();
    auto lock = ready(s);
    saveLocked(s);
}

}  // namespace engine
