/*
 * Stands in for a games service by keeping scores and achievement progress in a local JSON file.
 * Each report loads the whole store, raises one entry if the new value is higher, and writes the
 * store back through a temporary file. Signing in succeeds at once and copies the result into the
 * game data and the saved preferences when a GameManager exists.
 */
#include "services/GPGS_Manager.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/DataFolder.h"
#include "pvp/PVP_Manager.h"
#include "services/AdManager.h"
#include "shell/GameManager.h"

namespace {

using Json = nlohmann::ordered_json;

// The stored service state; a file that cannot be read is set aside as ".broken" so the
// next write does not destroy it.
Json LoadStore() {
    const std::filesystem::path file = GPGS_Manager::StorePath();
    std::ifstream in(file);
    // A file that can't be opened, as on the first run, counts as an empty store and is not
    // reported.
    if (!in) return Json::object();
    // With exceptions turned off, bad JSON gives a discarded value. That fails the object test
    // below, as does valid JSON of another kind, such as an array.
    Json store = Json::parse(in, nullptr, false);
    if (store.is_object()) return store;
    Debug::LogError("games-service store is broken, set aside: " + file.string());
    in.close();
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".broken", error);
    return Json::object();
}

void SaveStore(const Json& store) {
    const std::filesystem::path file = GPGS_Manager::StorePath();
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered text reaches the
        // temporary file first. Renaming over the old store means a reader finds either the old
        // file or the new one.
        std::ofstream out(temporary, std::ios::trunc);
        out << store.dump(2) << '\n';
        if (!out) {
            Debug::LogError("cannot write games-service store " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) Debug::LogError("cannot keep games-service store: " + error.message());
}

// Raises the entry of `section` named `id` to `value` when that is higher.
template <class T>
void KeepHighest(std::string_view section, std::string_view id, T value) {
    // A missing section or entry is created by the lookup and, not being a number, takes the value
    // directly. With 70 stored, 40 leaves it alone and 90 replaces it. JSON access and dumping can
    // throw, so failures are logged here and don't reach the game code that reported the value.
    try {
        Json store = LoadStore();
        Json& entries = store[std::string(section)];
        if (!entries.is_object()) entries = Json::object();
        Json& entry = entries[std::string(id)];
        if (!entry.is_number() || entry.get<T>() < value) entry = value;
        SaveStore(store);
    } catch (const std::exception& e) {
        Debug::LogError("games-service " + std::string(section) + " not kept: " + e.what());
    }
}

}  // namespace

GPGS_Manager& GPGS_Manager::Instance() {
    static GPGS_Manager instance;
    return instance;
}

std::filesystem::path GPGS_Manager::StorePath() {
    return engine::DataFolder::Path() / "gamesservice.json";
}

void GPGS_Manager::LoginGPGS() {
    // Later calls do nothing while signed in, and try again after a failed sign-in.
    if (!isInit) {
        isInit = true;
        SignIn();
    } else if (!isSignedIn) {
        SignIn();
    }
}

void GPGS_Manager::SignIn() {
    OnSignIn(true);
}

void GPGS_Manager::OnSignIn(bool success) {
    isSignedIn = success;
    Debug::Log(std::string("[GPGS] sign-in ") + (success ? "succeeded" : "failed"));
    // Without a GameManager only isSignedIn is updated; neither the game data nor the stored
    // preference changes.
    if (GameManager::Instance == nullptr) return;
    GameManager::Instance->m_GameData.LoginChk = success;
    SecurityPlayerPrefs::SetBool("Login", success);
}

void GPGS_Manager::ReportScore(std::string_view id, long long value) {
    KeepHighest("leaderboards", id, value);
}

void GPGS_Manager::ReportProgress(std::string_view id, float value) {
    if (!PVP_Manager::Instance()->isPlayingPVP) AdManager::ShowBanner(false);
    KeepHighest("achievements", id, value);
}
