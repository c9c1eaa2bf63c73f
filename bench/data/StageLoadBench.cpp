/*
 * Times the way of a stage between its stored text and a Stage: the text expansion alone, the full
 * decoding, the load by number, and the writing back to text. The text benchmarks share one
 * string, read once, so they leave the resource read out of the timing. The load benchmarks go
 * through DataManager::LoadStage and include it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace {

// Stages are numbered from 1 to this value, which also picks the file that StageText reads.
constexpr int kShippedStages = 10;

// The largest shipped stage text.
const std::string& StageText() {
    // Loaded on the first call and kept. Callers take the reference before their timed loop, so
    // the read is not measured. A failed load gives an empty text, not an error.
    static const std::string text =
        engine::Resources::LoadText("Data/Stage/" + std::to_string(kShippedStages)).value_or("");
    return text;
}

void BM_UnContraction(benchmark::State& state) {
    const std::string& text = StageText();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::UnContraction(text));
    // Throughput counts the bytes of the input text, not of the result: 1000 iterations over 5000
    // bytes report 5,000,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnContraction)->Unit(benchmark::kMicrosecond);

void BM_DecodeStage(benchmark::State& state) {
    const std::string& text = StageText();
    for (auto _ : state) {
        auto stage = DataManager::FromText<Stage>(text, nullptr);
        if (!stage) state.SkipWithError("stage text does not decode");
        benchmark::DoNotOptimize(stage);
    }
}
BENCHMARK(BM_DecodeStage)->Unit(benchmark::kMicrosecond);

// Resource read, decoding and the protection check, as the stage start does it.
void BM_LoadStage(benchmark::State& state) {
    // Log lines written to stderr would be timed with the load. The switch outlasts this function,
    // so it is turned back on after the loop.
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto stage = DataManager::LoadStage(kShippedStages, 0);
        if (!stage) state.SkipWithError("stage does not load");
        benchmark::DoNotOptimize(stage);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMicrosecond);

void BM_LoadEveryShippedStage(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        // One iteration loads all ten stages, so the reported time must be divided by the `stages`
        // counter to get the cost of one.
        for (int number = 1; number <= kShippedStages; ++number) {
            auto stage = DataManager::LoadStage(number, 0);
            if (!stage) state.SkipWithError("stage does not load");
            benchmark::DoNotOptimize(stage);
        }
    }
    engine::Log::SetStderrEnabled(true);
    state.counters["stages"] = kShippedStages;
}
BENCHMARK(BM_LoadEveryShippedStage)->Unit(benchmark::kMicrosecond);

// Saving goes through the literal compaction passes; the editor and the tool use it.
void BM_SaveStageText(benchmark::State& state) {
    // Decoded once before the loop, so only ToText is timed. A text that does not decode leaves a
    // default Stage to write.
    auto stage = DataManager::FromText<Stage>(StageText(), nullptr).value_or(Stage{});
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::ToText(stage));
}
BENCHMARK(BM_SaveStageText)->Unit(benchmark::kMicrosecond);

}  // namespace
