#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "../QuietStage.h"
#include "EffectScene.h"

namespace {

// Every allocation of this binary is counted, to show that a warm frame makes none.
std::atomic<long> allocations{0};

}  // namespace

// GCC cannot see that this operator new takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// One frame of the stage scene drawn headless at 720x1280 with the software renderer: the
// board with no effects, beside the heaviest effects frame (the rainbow-with-rainbow clear at
// its peak, every beam, bolt and particle live).
void DrawBoard(benchmark::State& state, bool effects) {
    QuietStage();
    auto scene = std::make_unique<EffectScene>();
    if (!scene->ok()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    if (effects) {
        scene->RainbowRainbowPeak();
        EffectScene::RunFor(0.3f);
    }
    // The first frame fills the caches the others reuse.
    scene->Draw();
    const long before = allocations.load();
    for (auto _ : state) scene->Draw();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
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
