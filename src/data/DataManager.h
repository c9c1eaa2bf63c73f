#pragma once

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/Debug.h"
#include "data/JFileMgr.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/enums/EnumTable.h"
#include "data/json/JsonCodec.h"
#include "data/json/JsonLayout.h"
#include "data/stage/MysteryData.h"
#include "data/stage/S_TreeData.h"
#include "data/stage/Stage.h"
#include "data/stage/WorldData.h"
#include "engine/io/Resources.h"

// Loads and saves the stage model and the tables beside it. Stage texts are the JSON of a
// Stage run through a reversible compaction (short member keys, enumeration codes, layout
// tokens); the tables are plain JSON. Loaders log what went wrong and give no record.
class DataManager {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::string_view Path_Stage = "Assets/Data/Stage/";
    static constexpr std::string_view Path_Stage_Sec = "Assets/Data/StageSecurity/";

    // Root of the development file tree that the editor paths are relative to. Default:
    // the data folder.
    static void SetProjectFolder(std::filesystem::path folder);
    static const std::filesystem::path& ProjectFolder();

    // The stage read from resource "Data/Stage/" + stage, put back in order when it is
    // stored protected. None when the resource is missing or its text does not make a
    // stage (logged). `set` is not used.
    static std::optional<Stage> LoadStage(int stage, int set);
    // Editor: with _isSec, protects the record and writes Path_Stage_Sec + stage + ".txt";
    // otherwise writes the record as it is to the set's folder. False (logged) on failure.
    static bool SaveStage(int stage, Stage csd, int set, bool _isSec);
    // Writes the record without protection fields to the set's folder.
    static bool SaveStageNotSec(int stage, Stage csd, int set);

    // The world table; empty (logged) when it is missing or malformed, and logged when it
    // names no stage.
    static WorldData LoadWorld(int set);
    static bool SaveGame(const WorldData& cgd, int set);
    // Loads the world table, sets the stage's goal group and saves it to set 0.
    static bool SaveGame_Mission(int stage, MissionType type);

    static std::optional<MysteryData> LoadMysteryData(int set);
    static bool SaveMysteryData(const MysteryData& info, int set);
    static std::optional<S_TreeData> LoadSTreeData(int set);
    static bool SaveSTreeData(const S_TreeData& info, int set);

    // The stage text compaction and its reverse. UnContraction does in one pass what the
    // default-block expansion, IntToEnum, KeyToString and the layout tokens do in turn.
    static std::string Contraction(std::string_view json);
    static std::string UnContraction(std::string_view text);
    // All coded enumerations' passes, in the order of the code table.
    static std::string EnumToInt(std::string data);
    static std::string IntToEnum(std::string data);
    // One enumeration's pass; isExpansion selects the escaped form (names inside a belt
    // record).
    template <TabledEnum M>
    static std::string EnumToInt(std::string data, std::string_view key, bool isExpansion) {
        return EnumToInt(std::move(data), EnumTable::ByCodePosition<M>(), key, isExpansion);
    }
    template <TabledEnum M>
    static std::string IntToEnum(std::string data, std::string_view key, bool isExpansion) {
        return IntToEnum(std::move(data), EnumTable::ByCodePosition<M>(), key, isExpansion);
    }
    static std::string StringToKey(std::string data);
    static std::string KeyToString(std::string data);

    // The JSON text of a record as saved files hold it (indented layout; compacted for a
    // stage), and as the cloud save holds it (one line).
    template <class M>
    static std::string ToText(const M& obj) {
        std::string json = JsonLayout::Indented(Json(obj));
        if constexpr (std::is_same_v<M, Stage>) return Contraction(json);
        return json;
    }
    template <class M>
    static std::string Serialize(const M& obj) {
        return JsonLayout::Compact(Json(obj));
    }

    // A record from the text of a saved file (expanded first for a stage); the fault in
    // *error when the text does not make one.
    template <class M>
    static std::optional<M> FromText(std::string_view text, std::string* error) {
        if constexpr (std::is_same_v<M, Stage>) return Parse<M>(UnContraction(text), error);
        return Parse<M>(text, error);
    }
    template <class M>
    static std::optional<M> Deserialize(std::string_view data) {
        std::string error;
        auto record = Parse<M>(data, &error);
        if (!record) Debug::LogError("Deserialize: " + error);
        return record;
    }

    // Text resource, deciphered first with the "Low" key set when _isEncrypt is set for a
    // stage text.
    template <class M>
    static std::optional<M> LoadFromResource(std::string_view path, bool _isEncrypt) {
        auto text = engine::Resources::LoadText(path);
        if (!text) return std::nullopt;
        if constexpr (std::is_same_v<M, Stage>) {
            if (_isEncrypt) *text = SecurityPlayerPrefs::Decrypt(*text, true);
        }
        return Logged<M>(*text, path);
    }
    template <class M>
    static std::optional<M> LoadFromFile(std::string_view path, bool /*_isEncrypt*/) {
        std::string text;
        try {
            text = JFileMgr::File_Read_String(path);
        } catch (const std::exception& e) {
            Debug::LogError(std::string(path) + ": " + e.what());
            return std::nullopt;
        }
        return Logged<M>(text, path);
    }
    // Writes the record's text (ToText) as UTF-8 with a byte-order mark, creating the
    // folder; a relative path is taken under ProjectFolder(). False (logged) on failure.
    template <class M>
    static bool SaveToFile(std::string_view path, const M& _obj, bool /*_isDecrypt*/) {
        return WriteFile(path, ToText(_obj));
    }
    template <class M>
    static bool OriginalSaveToFile(std::string_view path, const M& _obj) {
        return WriteFile(path, JsonLayout::Indented(Json(_obj)));
    }
    // None for a key never written; a text that does not parse logs and gives none.
    template <class M>
    static std::optional<M> LoadFromPlayerPrefs(std::string_view key) {
        std::string text = SecurityPlayerPrefs::GetString(key, "-1");
        if (text == "-1") return std::nullopt;
        std::string error;
        auto record = FromText<M>(text, &error);
        if (!record) Debug::Log("error Load Data!!!!!!!!!!!!!!" + std::string(key) + error);
        return record;
    }
    template <class M>
    static void SaveToPlayerPrefs(std::string_view key, const M& _obj) {
        SecurityPlayerPrefs::SetString(key, ToText(_obj));
    }

private:
    static std::string EnumToInt(std::string data, std::span<const EnumEntry> byPosition,
                                 std::string_view key, bool isExpansion);
    static std::string IntToEnum(std::string data, std::span<const EnumEntry> byPosition,
                                 std::string_view key, bool isExpansion);
    static bool WriteFile(std::string_view path, const std::string& text);
    static std::string SetFolder(int set);

    template <class M>
    static std::optional<M> Parse(std::string_view json, std::string* error) {
        try {
            M record;
            Json::parse(json).get_to(record);
            return record;
        } catch (const std::exception& e) {
            if (error != nullptr) *error = e.what();
            return std::nullopt;
        }
    }

    template <class M>
    static std::optional<M> Logged(std::string_view text, std::string_view path) {
        std::string error;
        auto record = FromText<M>(text, &error);
        if (!record) Debug::LogError(std::string(path) + ": " + error);
        return record;
    }
};
