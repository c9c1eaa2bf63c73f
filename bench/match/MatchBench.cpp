#include <benchmark/benchmark.h>

#include <optional>

#include "board/Board.h"
#include "data/DataManager.h"
#include "data/stage/Stage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "match/MatchManager.h"

namespace {

constexpr ColorType kBase[4] = {ColorType::YELLOW, ColorType::BLUE, ColorType::PURPLE,
                                ColorType::ORANGE};

// A full board of four colours without runs, with a run of five reds in row 2 and runs of
// four in rows 5 (green) and 7 (red).
Stage RunsStage() {
    Stage stage;
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const auto i = static_cast<std::size_t>(x + 9 * y);
            stage.items[i] = ItemType::Normal;
            stage.colors[i] = kBase[static_cast<std::size_t>((x + 2 * y) % 4)];
            if (y == 2 && x < 5) stage.colors[i] = ColorType::RED;
            if (y == 5 && x < 4) stage.colors[i] = ColorType::GREEN;
            if (y == 7 && x >= 5) stage.colors[i] = ColorType::RED;
            stage.panels[i].listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        }
    }
    return stage;
}

void Quiet() {
    static const int id = engine::Log::AddListener([](engine::LogLevel, std::string_view) {});
    (void)id;
}

// One frame of the Matching step that finds the three runs, chooses their special pieces
// and bursts all thirteen cells.
void BM_MatchingFrameWithThreeRuns(benchmark::State& state) {
    Quiet();
    const Stage stage = RunsStage();
    MatchManager mgr;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(1);
        mgr.StartGame(stage);
        mgr.SetStep(StepType::Matching);
        for (Board* bd : mgr.m_ListBoard) bd->m_MatchingCheck = true;
        state.ResumeTiming();
        mgr.Update();
        benchmark::DoNotOptimize(mgr.m_LastBursts.data());
    }
    if (mgr.m_LastBursts.size() != 13) state.SkipWithError("the three runs did not all burst");
}
BENCHMARK(BM_MatchingFrameWithThreeRuns)->Unit(benchmark::kMicrosecond);

// The start of shipped stage 1: state reset, 81 cells with their panels, the first fill.
void BM_StageStart(benchmark::State& state) {
    Quiet();
    const std::optional<Stage> stage = DataManager::LoadStage(1, 0);
    if (!stage) {
        state.SkipWithError("stage 1 cannot be loaded");
        return;
    }
    MatchManager mgr;
    engine::Random::InitState(1);
    for (auto _ : state) {
        mgr.StartGame(*stage);
        benchmark::DoNotOptimize(mgr.m_ListBoard.data());
    }
}
BENCHMARK(BM_StageStart)->Unit(benchmark::kMicrosecond);

}  // namespace
