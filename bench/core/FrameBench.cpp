/*
 * Times Engine::Step without a window, under a mixed load of behaviours and routines, under
 * waiting routines alone, and with nothing in the scene. The engine is global state, so each
 * benchmark brackets its work with Init and Reset and creates its objects between the two. Setup
 * stays outside the timed loop, where one iteration is one frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

// The increment keeps Update almost free, so the engine's dispatch dominates the cost, and it
// gives ConditionLoop a value that changes from frame to frame.
class Counter : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

Routine TimedLoop(float period) {
    for (;;) co_await engine::WaitForSeconds{period};
}

// The routine keeps the pointer, so the int must outlive it, and `every` must not be zero. With
// every = 7 the condition holds at ticks 0, 7, 14 and so on.
Routine ConditionLoop(const int* ticks, int every) {
    for (;;) co_await engine::WaitUntil{[ticks, every] { return *ticks % every == 0; }};
}

Routine FrameLoop() {
    for (;;) co_await engine::NextFrame{};
}

// 10,000 behaviours with an Update, and 2,000 routines: half on timed waits spread over
// 0.1 to 2 s, a quarter polling a condition, a quarter resuming every frame.
void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    Engine::Init({.headless = true});
    std::vector<Counter*> counters;
    for (int i = 0; i < 10000; ++i) {
        counters.push_back(GameObject::Create("b")->AddComponent<Counter>());
    }
    for (int i = 0; i < 2000; ++i) {
        Counter& owner = *counters[static_cast<std::size_t>(i)];
        if (i % 2 == 0) {
            owner.StartCoroutine(TimedLoop(0.1f + 1.9f * static_cast<float>(i) / 2000));
        } else if (i % 4 == 1) {
            // Periods run from 7 to 17 ticks, so the conditions do not all come true in the same
            // frame: i = 1 polls for multiples of 8, i = 5 for multiples of 12.
            owner.StartCoroutine(ConditionLoop(&owner.ticks, 7 + i % 11));
        } else {
            owner.StartCoroutine(FrameLoop());
        }
    }
    // Ten untimed frames let the first starts and resumes pass before measuring.
    for (int i = 0; i < 10; ++i) Engine::Step();
    for (auto _ : state) Engine::Step();
    benchmark::DoNotOptimize(counters.front()->ticks);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Unit(benchmark::kMicrosecond);

// Routines on long waits alone: what waiting costs per frame.
void BM_FrameWithWaitingRoutinesOnly(benchmark::State& state) {
    Engine::Init({.headless = true});
    Counter* owner = GameObject::Create("owner")->AddComponent<Counter>();
    // The waits last from 1000 to 2999 s, so no routine falls due until 1000 s of engine time have
    // passed.
    for (int i = 0; i < 2000; ++i)
        owner->StartCoroutine(TimedLoop(1000.0f + static_cast<float>(i)));
    for (auto _ : state) Engine::Step();
    Engine::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutinesOnly)->Unit(benchmark::kMicrosecond);

void BM_HeadlessEmptyFrame(benchmark::State& state) {
    Engine::Init({.headless = true});
    for (auto _ : state) Engine::Step();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
}
BENCHMARK(BM_HeadlessEmptyFrame);

}  // namespace
