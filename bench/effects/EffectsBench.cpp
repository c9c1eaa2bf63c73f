#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "EffectScene.h"
#include "engine/base/Log.h"
#include "shell/SoundManager.h"

namespace {

void Quiet() {
    static const int id = engine::Log::AddListener([](engine::LogLevel, std::string_view) {});
    (void)id;
    SoundManager::Instance().isBGM = false;
}

// One frame of the stage scene drawn headless at 720x1280 with the software renderer: the
// board with no effects, beside the heaviest effects frame (the rainbow-with-rainbow clear at
// its peak, every beam, bolt and particle live).
void DrawBoard(benchmark::State& state, bool effects) {
    Quiet();
    auto scene = std::make_unique<EffectScene>();
    if (!scene->ok()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    if (effects) {
        scene->RainbowRainbowPeak();
        EffectScene::RunFor(0.3f);
    }
    for (auto _ : state) scene->Draw();
}

void BM_BoardFrameWithoutEffects(benchmark::State& state) {
    DrawBoard(state, false);
}
void BM_RainbowRainbowPeakFrame(benchmark::State& state) {
    DrawBoard(state, true);
}

BENCHMARK(BM_BoardFrameWithoutEffects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RainbowRainbowPeakFrame)->Unit(benchmark::kMillisecond);

}  // namespace
