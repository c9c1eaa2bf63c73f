// Fills the preference store from arbitrary text, one "key=value" per line (a key that
// starts with '!' stores the value as the raw enciphered text), then loads the player's
// progress from it, steps the stage records, saves and reloads. The same text is also read as
// a whole-record JSON (a cloud save) and as enciphered store texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"

namespace {

void Fill(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (!key.empty() && key.front() == '!') {
            engine::PlayerPrefs::SetString(SecurityPlayerPrefs::StoredKey(key.substr(1)), value);
        } else {
            SecurityPlayerPrefs::SetString(key, value);
        }
    }
}

void Play(GameData& data) {
    for (int stage = 1; stage <= 3; ++stage) {
        data.SSD_TotalPlayCnt_Plus(stage);
        data.SSD_TotalClearCnt_Plus(stage);
        data.SSD_TotalFailCnt_Plus(stage);
        data.GetBestStarCount(stage);
        data.SetBestStarCount(stage, 3, false);
    }
    data.GetHasCharacter(data.EquipCharacterIndex);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::Text(data, size);
    engine::PlayerPrefs::OpenInMemory();
    Fill(text);

    GameData progress;
    progress.LoadData_PlayerPrefs(false);
    Play(progress);
    progress.SaveData_PlayerPrefs(false);
    GameData reloaded;
    reloaded.LoadData_PlayerPrefs(false);
    GameData rebuilt;
    rebuilt.LoadData_PlayerPrefs(true);

    std::string error;
    const std::optional<GameData> again =
        DataManager::FromText<GameData>(DataManager::Serialize(reloaded), &error);
    fuzz_support::Require(again && *again == reloaded);

    if (std::optional<GameData> cloud = DataManager::FromText<GameData>(text, &error)) {
        Play(*cloud);
    }
    SecurityPlayerPrefs::Decrypt(text, false);
    SecurityPlayerPrefs::Decrypt(text, true);
    return 0;
}
