#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>

#include "../QuietStage.h"
#include "StageScene.h"
#include "TestStages.h"
#include "abilities/AbilitiesShell.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"

namespace {

// A stage scene with the abilities over the given board, the gameplay generator seeded.
struct SpecialsScene {
    explicit SpecialsScene(const Stage& stage) {
        engine::Random::InitState(3);
        CreateAbilityObject();
        scene.Runner().StartGame(stage);
        engine::Engine::Step();
    }
    MatchManager& Mgr() { return scene.Mgr(); }

    StageScene scene;
};

// The four-colour board with two rainbows side by side at (4,4) and (4,5), so that it offers a
// move and is not shuffled.
Stage FullBoard(int moves) {
    Stage stage = TestStages::FourColours();
    stage.limit_Move = moves;
    stage.defaultSpawnLine.fill(true);
    for (std::size_t i : {std::size_t{40}, std::size_t{49}}) {
        stage.items[i] = ItemType::Rainbow;
        stage.colors[i] = ColorType::None;
    }
    return stage;
}

// Steps until `done` or `maxFrames`, timing each frame; the slowest frame is the result.
template <class Done>
double SlowestFrame(int maxFrames, Done done) {
    double slowest = 0;
    for (int i = 0; i < maxFrames && !done(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Step();
        slowest = std::max(
            slowest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return slowest;
}

// Two rainbows swapped together: every ring of the board bursts, the cascade refills it.
void BM_RainbowRainbowSlowestFrame(benchmark::State& state) {
    QuietStage();
    for (auto _ : state) {
        SpecialsScene s(FullBoard(20));
        MatchManager& mgr = s.Mgr();
        mgr.Switching(mgr.GetBoard(4, 4)->m_Item.get(), mgr.GetBoard(4, 5)->m_Item.get());
        const double slowest = SlowestFrame(600, [&] {
            return mgr.m_StepType == StepType::Wait && !mgr.IsSwitching() && !mgr.SpecialEffect;
        });
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(BM_RainbowRainbowSlowestFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

// A clear with 20 moves left: 20 bonus pieces, then every special on the board bursts.
void BM_BonusTime20MovesSlowestFrame(benchmark::State& state) {
    QuietStage();
    for (auto _ : state) {
        SpecialsScene s(FullBoard(20));
        MatchManager& mgr = s.Mgr();
        mgr.SetMatchState(MatchState::BonusTime);
        const double slowest =
            SlowestFrame(3600, [&] { return mgr.m_MatchState == MatchState::GameClear; });
        if (mgr.m_MatchState != MatchState::GameClear)
            state.SkipWithError("bonus time did not end");
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(BM_BonusTime20MovesSlowestFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

}  // namespace
