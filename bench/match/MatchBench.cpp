#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../QuietStage.h"
#include "StageScene.h"
#include "TestStages.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/DataManager.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"

namespace {

// A full board of four colours without runs, with a run of five reds in row 2 and runs of
// four in rows 5 (green) and 7 (red).
Stage RunsStage() {
    Stage stage = TestStages::FourColours();
    for (int x = 0; x < 9; ++x) {
        if (x < 5) stage.colors[static_cast<std::size_t>(x + 9 * 2)] = ColorType::RED;
        if (x < 4) stage.colors[static_cast<std::size_t>(x + 9 * 5)] = ColorType::GREEN;
        if (x >= 5) stage.colors[static_cast<std::size_t>(x + 9 * 7)] = ColorType::RED;
    }
    return stage;
}

// One frame of the Matching step that finds the three runs, chooses their special pieces
// and bursts all thirteen cells.
void BM_MatchingFrameWithThreeRuns(benchmark::State& state) {
    QuietStage();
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
    QuietStage();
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

// A full board of four colours with three easy red runs; the goal is a number of reds.
Stage RedGoalStage(int reds, int moves) {
    Stage stage = TestStages::FourColours();
    stage.limit_Move = moves;
    stage.defaultSpawnLine.fill(true);
    // The four colours alone leave no swap that makes a run: rows 0, 4 and 8 read R R G R.
    for (int y : {0, 4, 8}) {
        for (int x : {0, 1, 3}) stage.colors[static_cast<std::size_t>(x + 9 * y)] = ColorType::RED;
        stage.colors[static_cast<std::size_t>(2 + 9 * y)] = ColorType::GREEN;
    }
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(ColorType::RED), reds}};
    return stage;
}

ColorType ColourAt(MatchManager& mgr, int x, int y) {
    if (x < 0 || x > 8 || y < 0 || y > 8) return ColorType::None;
    const Board* bd = mgr.GetBoard(x, y);
    return bd != nullptr && bd->m_Item ? bd->m_Item->m_Color : ColorType::None;
}

// The length of the longest straight run through (x, y) when it holds `colour`.
int RunThrough(MatchManager& mgr, int x, int y, ColorType colour) {
    int best = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int n = 1;
        for (int i = 1; ColourAt(mgr, x + dx * i, y + dy * i) == colour; ++i) ++n;
        for (int i = 1; ColourAt(mgr, x - dx * i, y - dy * i) == colour; ++i) ++n;
        best = std::max(best, n);
    }
    return best;
}

struct Move {
    int x = 0, y = 0, toX = 0, toY = 0;
};

// A neighbour swap that makes a run, one that makes a red run first.
std::optional<Move> FindMove(MatchManager& mgr) {
    std::optional<Move> any;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            for (const auto& [tx, ty] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                const ColorType a = ColourAt(mgr, x, y);
                const ColorType b = ColourAt(mgr, tx, ty);
                if (a == ColorType::None || b == ColorType::None || a == b) continue;
                Board* from = mgr.GetBoard(x, y);
                Board* to = mgr.GetBoard(tx, ty);
                std::swap(from->m_Item->m_Color, to->m_Item->m_Color);
                const bool bRun = RunThrough(mgr, x, y, b) >= 3;
                const bool aRun = RunThrough(mgr, tx, ty, a) >= 3;
                std::swap(from->m_Item->m_Color, to->m_Item->m_Color);
                if (!aRun && !bRun) continue;
                const Move move{x, y, tx, ty};
                if ((aRun && a == ColorType::RED) || (bRun && b == ColorType::RED)) return move;
                if (!any) any = move;
            }
        }
    }
    return any;
}

// A whole stage played by scripted swipes, from its start to its clear, one frame at a time.
// Reports simulated frames per second and the slowest frame of play (a cascade or a refill).
void BM_StagePlayedToClear(benchmark::State& state) {
    QuietStage();
    const Stage stage = RedGoalStage(12, 30);
    std::int64_t frames = 0;
    double seconds = 0;
    // The play is the same every run: each frame's cost is its cheapest run, which leaves out
    // the scheduler's preemptions.
    std::vector<double> frameCost;
    std::int64_t moves = 0;
    for (auto _ : state) {
        StageScene scene;
        engine::Random::InitState(3);
        int played = 0;
        const auto frame = [&](auto&& work) {
            const auto begin = std::chrono::steady_clock::now();
            work();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            seconds += took.count();
            const auto index = static_cast<std::size_t>(played);
            if (index == frameCost.size()) frameCost.push_back(took.count());
            if (index < frameCost.size())
                frameCost[index] = std::min(frameCost[index], took.count());
            ++played;
            ++frames;
        };
        scene.Runner().StartGame(stage);
        frame([] { engine::Engine::Step(); });
        MatchManager& mgr = scene.Mgr();
        for (int guard = 0; mgr.m_MatchState == MatchState::Playing && guard < 20000; ++guard) {
            if (!mgr.TouchOpen()) {
                frame([] { engine::Engine::Step(); });
                continue;
            }
            const std::optional<Move> move = FindMove(mgr);
            if (!move) break;
            BoardView* view = scene.Runner().View();
            const auto from = engine::InputDriver::ScreenPointOf(
                *view->CellObject(mgr.GetBoard(move->x, move->y)));
            const auto to = engine::InputDriver::ScreenPointOf(
                *view->CellObject(mgr.GetBoard(move->toX, move->toY)));
            if (!from || !to) break;
            ++moves;
            frame([&] { engine::InputDriver::Press(*from); });
            frame([&] { engine::InputDriver::MoveTo(*to); });
            frame([&] { engine::InputDriver::Release(*to); });
        }
        if (mgr.m_MatchState != MatchState::GameClear) {
            state.SkipWithError("the scripted stage did not clear");
            break;
        }
    }
    state.counters["frames_per_stage"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["moves_per_stage"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    state.counters["sim_fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
    // The first frame builds the stage's view; only frames of play count here.
    const double heaviest =
        frameCost.size() > 1 ? *std::max_element(frameCost.begin() + 1, frameCost.end()) : 0;
    state.counters["heaviest_frame_ms"] = heaviest * 1000;
}
BENCHMARK(BM_StagePlayedToClear)->Unit(benchmark::kMillisecond);

}  // namespace
