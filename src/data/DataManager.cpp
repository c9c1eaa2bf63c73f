/*
 * Loads stages and their tables from text resources and saves them as files. Loads parse a
 * resource's text with FromText; saves build text with ToText and end in WriteFile, which puts
 * relative paths under the project folder. A stage also passes through StageProtection, after
 * parsing on load and before writing on a protected save. The project folder is the one state the
 * calls share.
 */
#include "data/DataManager.h"

#include "data/protection/StageProtection.h"
#include "engine/io/DataFolder.h"

namespace {

// Resource names carry no extension, unlike the ".txt" paths the save methods build.
constexpr std::string_view kStageResource = "Data/Stage/";
constexpr std::string_view kWorldResource = "Data/Stage/World/WorldData";
constexpr std::string_view kMysteryResource = "Data/Stage/Item/MysteryData";
constexpr std::string_view kSTreeResource = "Data/Stage/Item/S_TreeData";

std::optional<std::filesystem::path>& projectFolder() {
    // Built at first use, so the folder can be set even during another file's static
    // initialisation.
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

void DataManager::SetProjectFolder(std::filesystem::path folder) {
    projectFolder() = std::move(folder);
}

const std::filesystem::path& DataManager::ProjectFolder() {
    auto& folder = projectFolder();
    // The default is taken once, at the first call without a folder set, and then kept until
    // SetProjectFolder replaces it.
    if (!folder) folder = engine::DataFolder::Path();
    return *folder;
}

std::optional<Stage> DataManager::LoadStage(int stage, int /*set*/) {
    std::string name = std::string(kStageResource) + std::to_string(stage);
    auto text = engine::Resources::LoadText(name);
    if (!text) return std::nullopt;
    std::string error;
    auto record = FromText<Stage>(*text, &error);
    if (!record) {
        Debug::LogError("LoadStage " + std::to_string(stage) + " (" + name + "): " + error);
        return std::nullopt;
    }
    // Works on the parsed record's fields, so it has to follow FromText, and it takes the same
    // stage number that Protect gets when saving.
    StageProtection::Unscramble(*record, stage);
    return record;
}

bool DataManager::SaveStage(int stage, Stage csd, int set, bool _isSec) {
    // A protected save goes to one common folder, so set plays no part in it.
    if (_isSec) {
        StageProtection::Protect(csd, stage);
        return WriteFile(std::string(Path_Stage_Sec) + std::to_string(stage) + ".txt", ToText(csd));
    }
    std::string folder = SetFolder(set);
    if (folder.empty()) return false;
    return WriteFile(folder + std::to_string(stage) + ".txt", ToText(csd));
}

bool DataManager::SaveStageNotSec(int stage, Stage csd, int set) {
    // The key fields are reset before the ordinary save, so keys from an earlier protected state
    // do not reach the file.
    csd._SRKey = -1;
    csd._SecurityKey.clear();
    csd._ORIKey.clear();
    csd._ORCKey.clear();
    csd._ORPKey.clear();
    return SaveStage(stage, std::move(csd), set, false);
}

WorldData DataManager::LoadWorld(int /*set*/) {
    auto world = LoadFromResource<WorldData>(kWorldResource, false);
    if (!world) {
        Debug::LogError("LoadWorld: no world table; every stage look-up will fail");
        // An empty table instead of none spares callers a check, but their look-ups then find
        // nothing.
        return WorldData{};
    }
    // A table under another top-level key reads as one without stages.
    if (world->m_DicMissionType.empty()) {
        Debug::LogError("LoadWorld: " + std::string(kWorldResource) +
                        " names no stage (no m_DicMissionType entries); every stage look-up will "
                        "fail");
    }
    return std::move(*world);
}

bool DataManager::SaveGame(const WorldData& cgd, int set) {
    std::string folder = SetFolder(set);
    // An empty folder name means the set has no letter; the && then stops before anything is
    // written.
    return !folder.empty() && WriteFile(folder + "World/WorldData.txt", ToText(cgd));
}

bool DataManager::SaveGame_Mission(int stage, MissionType type) {
    WorldData world = LoadWorld(0);
    // Keys are stage numbers as text, 12 as "12". A stage already listed gets the new type, an
    // unlisted one is added.
    world.m_DicMissionType[std::to_string(stage)] = type;
    return SaveGame(world, 0);
}

std::optional<MysteryData> DataManager::LoadMysteryData(int /*set*/) {
    return LoadFromResource<MysteryData>(kMysteryResource, false);
}

bool DataManager::SaveMysteryData(const MysteryData& info, int set) {
    std::string folder = SetFolder(set);
    return !folder.empty() && WriteFile(folder + "Item/MysteryData.txt", ToText(info));
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int /*set*/) {
    auto data = LoadFromResource<S_TreeData>(kSTreeResource, false);
    if (!data) Debug::LogError("S_TreeData.txt 파일이 존재하지 않습니다.");
    return data;
}

bool DataManager::SaveSTreeData(const S_TreeData& info, int set) {
    std::string folder = SetFolder(set);
    return !folder.empty() && WriteFile(folder + "Item/S_TreeData.txt", ToText(info));
}

// One capital letter per set: 0 gives "Assets/Data/Stage/A/" and 25 ends in "Z/". Outside 0 to 25
// the result is empty, which callers test before writing.
std::string DataManager::SetFolder(int set) {
    if (set < 0 || set >= 26) {
        Debug::LogError("stage set " + std::to_string(set) + " has no folder letter");
        return {};
    }
    return std::string(Path_Stage) + static_cast<char>('A' + set) + "/";
}

bool DataManager::WriteFile(std::string_view path, const std::string& text) {
    std::filesystem::path file = std::filesystem::path(path).is_absolute()
                                     ? std::filesystem::path(path)
                                     : ProjectFolder() / path;
    try {
        // The folder comes first, since a file cannot be created in one that does not exist.
        // Standard exceptions from either step end as a logged false.
        JFileMgr::Directory_Create(file.parent_path().string());
        JFileMgr::File_Create_String(file.string(), text);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError("cannot write " + file.string() + ": " + e.what());
        return false;
    }
}
