/*
 * Times engine::PlayerPrefs directly: single reads and writes against a filled store in memory,
 * and a Save to a file. The store is global, so each benchmark opens it, fills it, and closes it
 * when done. The reads and writes step through 1000 keys and wrap round, so no single key is
 * favoured.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"

namespace {

constexpr int kKeyCount = 1000;

std::vector<std::string> MakeKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Stage_" + std::to_string(i) + "_BestScore");
    return keys;
}

// Leaves the store open; the caller must close it. The Save at the end keeps the filling from
// being left pending when timing starts.
void FillInMemory(const std::vector<std::string>& keys) {
    engine::PlayerPrefs::OpenInMemory();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
    }
    engine::PlayerPrefs::Save();
}

void BM_GetInt(benchmark::State& state) {
    const std::vector<std::string> keys = MakeKeys(kKeyCount);
    FillInMemory(keys);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(keys[i]));
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    const std::vector<std::string> keys = MakeKeys(kKeyCount);
    engine::PlayerPrefs::OpenInMemory();
    for (const std::string& key : keys)
        engine::PlayerPrefs::SetString(key, "a saved value of some length");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetString(keys[i]));
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
    const std::vector<std::string> keys = MakeKeys(kKeyCount);
    FillInMemory(keys);
    std::size_t i = 0;
    int value = 0;
    for (auto _ : state) {
        // The growing value makes each write a real change: key 0 starts at 0, gets 1 on the first
        // round and 1001 on the second.
        engine::PlayerPrefs::SetInt(keys[i], ++value);
        i = (i + 1) % keys.size();
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SetInt);

// One Save of 100 changed keys to a file store holding 1000.
void BM_Save100ChangedKeys(benchmark::State& state) {
    const char* base = std::getenv("PELORIN_DATA_DIR");
    // An unset or empty variable falls back to the temporary directory. The "bench_io" part is
    // added either way, so the remove_all calls delete that subfolder and not the base directory.
    const std::filesystem::path folder =
        (base != nullptr && *base != '\0' ? std::filesystem::path(base)
                                          : std::filesystem::temp_directory_path()) /
        "bench_io";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<std::string> keys = MakeKeys(kKeyCount);
    engine::PlayerPrefs::Open(folder / "prefs.sqlite");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
    }
    // Commits the 1000 initial values, so the first timed Save holds only its own 100 writes.
    engine::PlayerPrefs::Save();

    int round = 0;
    for (auto _ : state) {
        // The writes are kept out of the timing, leaving the commit alone to be measured.
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 100; ++i) {
            // Each round moves on to the next block of 100 keys: round 1 writes keys 100 to 199,
            // round 9 writes 900 to 999, and round 10 wraps to 0 to 99.
            engine::PlayerPrefs::SetInt(
                keys[static_cast<std::size_t>((round * 100 + i) % kKeyCount)], round);
        }
        state.ResumeTiming();
        engine::PlayerPrefs::Save();
    }
    // Closed before the folder goes, since the store still has the file open.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Save100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
