/*
 * Times SecurityPlayerPrefs reads and writes of single values, and a whole GameData save on top of
 * them. All of it goes to the one store that engine::PlayerPrefs has open, so each benchmark opens
 * it first and closes it at the end. The single-value benchmarks walk round a fixed set of keys in
 * memory; the save runs against memory and against a file.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SSD.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"

namespace {

constexpr int kKeyCount = 1000;
// Sizes both BestStartData and the set of records, which have to cover the same stages.
constexpr int kStageCount = 292;

// Built before the timed loops, so that joining the strings is not measured.
std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) keys.push_back("Key_" + std::to_string(i));
    return keys;
}

// A stage record's stored text is the longest value the game writes often.
const std::string kRecordText =
    "{\r\n\t\"BestScore\": 123456,\r\n\t\"BestStartCnt\": 3,\r\n\t\"FailCount\": 2,\r\n"
    "\t\"TotalPlayCnt\": 14,\r\n\t\"TotalClearCnt\": 9,\r\n\t\"TotalFailCnt\": 5\r\n}";

void BM_SecuritySetInt(benchmark::State& state) {
    const auto keys = MakeKeys();
    engine::PlayerPrefs::OpenInMemory();
    std::size_t i = 0;
    for (auto _ : state) {
        // Key i is given the value i on every round, so from the 1001st write on, the value is the
        // one already stored.
        SecurityPlayerPrefs::SetInt(keys[i], static_cast<int>(i));
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SecuritySetInt);

void BM_SecurityGetInt(benchmark::State& state) {
    const auto keys = MakeKeys();
    engine::PlayerPrefs::OpenInMemory();
    // Every key is stored first, so the timed reads find their values, 0 to 999, and never need
    // the default of -1.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SecurityPlayerPrefs::SetInt(keys[i], static_cast<int>(i));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetInt(keys[i], -1));
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SecurityGetInt);

void BM_SecuritySetRecordText(benchmark::State& state) {
    const auto keys = MakeKeys();
    engine::PlayerPrefs::OpenInMemory();
    std::size_t i = 0;
    for (auto _ : state) {
        SecurityPlayerPrefs::SetString(keys[i], kRecordText);
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SecuritySetRecordText);

void BM_SecurityGetRecordText(benchmark::State& state) {
    const auto keys = MakeKeys();
    engine::PlayerPrefs::OpenInMemory();
    for (const auto& key : keys) SecurityPlayerPrefs::SetString(key, kRecordText);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetString(keys[i], ""));
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SecurityGetRecordText);

// A player who has cleared every stage: the save rewrites all 292 stage records and the
// record's keys, then commits them to the SQLite file (state.range(0) == 1) or to memory.
void BM_GameDataSave(benchmark::State& state) {
    const bool onDisk = state.range(0) == 1;
    const auto folder = std::filesystem::temp_directory_path() / "pelorin-store-bench";
    std::filesystem::create_directories(folder);
    const auto file = folder / "prefs.sqlite";
    // An interrupted run can leave its file behind, and its old contents would change what is
    // measured. Removing a file that does not exist is no error.
    std::filesystem::remove(file);
    if (onDisk) {
        engine::PlayerPrefs::Open(file);
    } else {
        engine::PlayerPrefs::OpenInMemory();
    }

    GameData data;
    // The load comes first, so that it cannot overwrite the values set by hand below.
    data.LoadData_PlayerPrefs(false);
    data.BestStartData.assign(kStageCount, '3');
    data.CurrentStage = kStageCount - 1;
    data.MyGold = 123456;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // The first number differs per stage, from 100001 to 100292, so no two records are equal.
        data.SSD_Save(stage, SSD{100000 + stage, 3, 0, 5, 3, 2});
    }
    // Saves the setup before timing, so the first measured save does not carry it.
    SecurityPlayerPrefs::Save();

    for (auto _ : state) {
        // Gives every save a changed value: the first one writes 123457 gold.
        data.MyGold += 1;
        data.SaveData_PlayerPrefs(false);
    }
    // The store must let go of the SQLite file before its folder is deleted.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
// Arg(0) runs in memory and Arg(1) on the file; the gap between them is the cost of the disk.
BENCHMARK(BM_GameDataSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
