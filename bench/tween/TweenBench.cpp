/*
 * Measures tween updates under four loads: independent tweens, tweens grouped in sequences, short
 * tweens coming and going, and a full engine frame. Each benchmark begins with a fresh headless
 * engine from the shared start helper, builds its lasting objects and tweens before the timed
 * loop, and resets the engine at the end. The first three call the tween update directly with a
 * fixed step, while the last steps the whole engine.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Tween;
using engine::Tweens;

constexpr float kStep = 1.0f / 60.0f;

// Colour target for the fades that just stores the value. It hands out its lifetime as a weak
// pointer, which does not keep the component alive.
class Tint : public engine::Component, public engine::IColorTarget {
public:
    engine::Color color() const override { return color_; }
    void SetColor(engine::Color color) override { color_ = color; }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

private:
    engine::Color color_;
};

void Start() {
    Engine::Reset();
    Engine::Init({.headless = true});
    Tweens::Install();
    // Called before any tween exists, so the capacity is settled outside the timed loops.
    Tweens::SetCapacity(3000, 1000);
}

// The mix a busy stage runs: moves, scales, rotations and fades on their own objects,
// looping without end so that all 2,000 keep running.
void MakeRunningTweens(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("piece");
        engine::Transform& t = object->transform();
        // Durations run from 0.3 s at i = 0 to 0.799 s at i = 499 and then repeat, so the loop
        // ends are spread over many frames.
        const float duration = 0.3f + 0.001f * static_cast<float>(i % 500);
        switch (i % 4) {
            case 0:
                Tween::LocalMove(t, {1, 2, 0}, duration).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                Tween::Scale(t, 1.3f, duration).SetEase(engine::Ease::OutBack).SetLoops(-1);
                break;
            case 2:
                Tween::LocalRotate(t, 90, duration).SetEase(engine::Ease::InOutSine).SetLoops(-1);
                break;
            default:
                Tween::Fade(*object->AddComponent<Tint>(), 0, duration)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

// 2,000 running tweens, one tween update. Target: well under 1 ms.
void BM_Update2000Tweens(benchmark::State& state) {
    Start();
    MakeRunningTweens(2000);
    for (auto _ : state) Tweens::Update(kStep, kStep);
    Engine::Reset();
}
BENCHMARK(BM_Update2000Tweens)->Unit(benchmark::kMicrosecond);

// The same number of tweens placed in 400 endlessly looping sequences of five.
void BM_Update2000TweensInSequences(benchmark::State& state) {
    Start();
    for (int i = 0; i < 400; ++i) {
        engine::Transform& t = GameObject::Create("effect")->transform();
        // The second scale is inserted at 0.4 s, where the first one, 0.4 s long, ends, so the two
        // follow each other on the same transform.
        engine::Sequence::Create()
            .Append(Tween::Scale(t, 2, 0.4f))
            .Join(Tween::LocalMove(t, {0, 1, 0}, 0.8f).SetEase(engine::Ease::Linear))
            .Insert(0.4f, Tween::Scale(t, 1, 0.4f).SetEase(engine::Ease::InCubic))
            .Insert(0, Tween::LocalMoveX(t, 0.5f, 0.25f).SetRelative())
            .Append(Tween::LocalRotate(t, 180, 0.2f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    for (auto _ : state) Tweens::Update(kStep, kStep);
    Engine::Reset();
}
BENCHMARK(BM_Update2000TweensInSequences)->Unit(benchmark::kMicrosecond);

// 2,000 running tweens and 50 short ones made per frame that finish after three frames.
void BM_Update2000TweensWithChurn(benchmark::State& state) {
    Start();
    MakeRunningTweens(2000);
    std::vector<engine::Transform*> targets;
    // The sparks are made once and reused, so the timed loop creates tweens but no objects.
    for (int i = 0; i < 50; ++i) targets.push_back(&GameObject::Create("spark")->transform());
    for (auto _ : state) {
        for (engine::Transform* t : targets) {
            // A tween lasts three steps and 50 start per frame, so about 150 short ones are live
            // in each update once the loop is under way. The empty callback adds a completion call
            // to each.
            Tween::Scale(*t, 0.5f, 3 * kStep).OnComplete([] {});
        }
        Tweens::Update(kStep, kStep);
    }
    Engine::Reset();
}
BENCHMARK(BM_Update2000TweensWithChurn)->Unit(benchmark::kMicrosecond);

class Counter : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// The period is taken by value, so the coroutine frame keeps its own copy after the caller's
// expression has ended.
engine::Routine TimedLoop(float period) {
    for (;;) co_await engine::WaitForSeconds{period};
}

engine::Routine FrameLoop() {
    for (;;) co_await engine::NextFrame{};
}

// A whole headless frame: 10,000 behaviours with an Update, 2,000 routines (half on timed
// waits, half resuming every frame) and the 2,000 running tweens.
void BM_FrameWithBehavioursRoutinesAndTweens(benchmark::State& state) {
    Start();
    std::vector<Counter*> counters;
    for (int i = 0; i < 10000; ++i) {
        counters.push_back(GameObject::Create("b")->AddComponent<Counter>());
    }
    for (int i = 0; i < 2000; ++i) {
        Counter& owner = *counters[static_cast<std::size_t>(i)];
        if (i % 2 == 0) {
            // Periods grow from 0.1 s at i = 0 to about 2 s at i = 1998, which spreads the
            // wake-ups over many frames.
            owner.StartCoroutine(TimedLoop(0.1f + 1.9f * static_cast<float>(i) / 2000));
        } else {
            owner.StartCoroutine(FrameLoop());
        }
    }
    MakeRunningTweens(2000);
    // Untimed steps keep the one-time work of the first frames out of the measurement.
    for (int i = 0; i < 10; ++i) Engine::Step();
    for (auto _ : state) Engine::Step();
    // Read before the reset, because the vector holds plain pointers that do not own the
    // components.
    benchmark::DoNotOptimize(counters.front()->ticks);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithBehavioursRoutinesAndTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
