#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The preference store: typed values under text keys in one SQLite file. Reads come from
// memory; Save() writes every change since the last Save() in one transaction, so a crash
// loses only unsaved changes and never leaves a half-written store. A value read with the
// getter of another type gives the caller's default.
// If nothing is open on first use, "<DataFolder>/prefs.sqlite" is opened.
class PlayerPrefs {
public:
    // Closes what was open first. A corrupt file is moved aside (logged) and a fresh store
    // starts. Returns false when the file cannot be used at all; the store then lives in
    // memory only.
    static bool Open(const std::filesystem::path& file);
    static void OpenInMemory();
    // Saves, then closes.
    static void Close();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float value);

    // A failed write is logged and its changes stay pending for the next Save().
    static void Save();
};

}  // namespace engine
