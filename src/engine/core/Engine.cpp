/*
 * Runs the frame loop on one static LoopState and the shared CoreState. Init stores the options
 * and restarts the clocks, Run repeats Step until a quit or the frame limit, and Step advances
 * time before any system or behaviour runs. Quit only sets a flag, so the current frame still
 * finishes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoreState.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Headless frames advance by this fixed amount, realtime included, whatever the wall clock says.
constexpr double kHeadlessStep = 1.0 / 60.0;
// A long stall (window dragged, debugger) must not throw game time far ahead.
constexpr double kMaxGameDelta = 1.0 / 3.0;

struct LoopState {
    Engine::Options options{.headless = true};
    bool inFrame = false;
    bool quit = false;
    int exitCode = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
};

LoopState& Loop() {
    static LoopState state;
    return state;
}

void RestartTime() {
    TimeState& time = CoreState::Get().time;
    time = TimeState{};
    LoopState& loop = Loop();
    loop.start = Clock::now();
    // The first frame is measured from here, so time spent before the restart does not enter its
    // delta.
    loop.lastFrame = loop.start;
}

void AdvanceTime() {
    TimeState& time = CoreState::Get().time;
    LoopState& loop = Loop();
    double unscaled = kHeadlessStep;
    if (loop.options.headless) {
        time.realtime += kHeadlessStep;
    } else {
        const Clock::time_point now = Clock::now();
        unscaled = std::chrono::duration<double>(now - loop.lastFrame).count();
        loop.lastFrame = now;
        time.realtime = std::chrono::duration<double>(now - loop.start).count();
    }
    // The cap applies before the time scale: a 2 s stall at scale 0.5 moves game time by about
    // 0.167 s, while the unscaled values still report the full 2 s.
    const double scaled = std::min(unscaled, kMaxGameDelta) * time.timeScale;
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(unscaled);
    time.deltaTime = static_cast<float>(scaled);
    time.unscaledTime += unscaled;
    time.time += scaled;
}

}  // namespace

void Engine::Init(const Options& options) {
    LoopState& loop = Loop();
    loop.options = options;
    loop.quit = false;
    loop.exitCode = 0;
    RestartTime();
}

int Engine::Run() {
    LoopState& loop = Loop();
    const int cap = loop.options.frameRateCap;
    const bool paced = !loop.options.headless && cap > 0;
    // The max keeps the division valid for a cap of zero or less, where the interval goes unused.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(cap, 1)));
    Clock::time_point next = Clock::now();
    // The quit flag is tested ahead of each frame, so a Quit made between Init and Run gives no
    // frames at all.
    for (int frames = 0;
         !loop.quit && (loop.options.maxFrames <= 0 || frames < loop.options.maxFrames); ++frames) {
        Step();
        if (!paced) continue;
        next += interval;
        const Clock::time_point now = Clock::now();
        // With a cap of 50 the interval is 20 ms. A first frame of 30 ms is only 10 ms late, so
        // the sleep returns at once and the next frame catches up; one of 50 ms passes the 40 ms
        // limit and pacing restarts from now.
        if (now > next + interval) {
            next = now;  // Too far behind to catch up: start pacing afresh.
        } else {
            std::this_thread::sleep_until(next);
        }
    }
    return loop.exitCode;
}

void Engine::Step() {
    LoopState& loop = Loop();
    // A nested step would start the passes again while they are still iterating.
    if (loop.inFrame) {
        Log::Error("Engine::Step called inside a frame");
        return;
    }
    loop.inFrame = true;
    CoreState& core = CoreState::Get();
    AdvanceTime();
    core.systems.Run(FramePhase::Input);
    core.behaviours.RunStarts();
    core.behaviours.RunUpdate();
    core.routines.RunFrameWaits();
    core.invokes.RunDue();
    core.systems.Run(FramePhase::Update);
    core.behaviours.RunLateUpdate();
    core.systems.Run(FramePhase::LateUpdate);
    core.systems.Run(FramePhase::Render);
    core.routines.RunEndOfFrame();
    // Objects destroyed during the frame last through rendering and the end-of-frame routines, and
    // are gone before a pending scene load is handled.
    core.destruction.Process();
    SceneManager::ProcessPendingLoad();
    core.systems.Run(FramePhase::EndOfFrame);
    loop.inFrame = false;
}

void Engine::Quit(int exitCode) {
    LoopState& loop = Loop();
    loop.quit = true;
    loop.exitCode = exitCode;
}

bool Engine::headless() {
    return Loop().options.headless;
}

int Engine::AddSystem(FramePhase phase, std::function<void()> system, int order) {
    return CoreState::Get().systems.Add(phase, std::move(system), order);
}

void Engine::RemoveSystem(int id) {
    CoreState::Get().systems.Remove(id);
}

void Engine::BroadcastApplicationPause(bool paused) {
    for (Behaviour* behaviour : CoreState::Get().behaviours.LiveBehaviours()) {
        // An earlier receiver may have disabled this one since the list was copied.
        if (behaviour->live_) {
            Guarded("OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
        }
    }
}

void Engine::Reset() {
    CoreState& core = CoreState::Get();
    // Scenes go first, while the schedulers that behaviours unregister from still hold their
    // entries; the clears below then drop whatever is left.
    SceneManager::Clear();
    core.destruction.Clear();
    core.routines.Clear();
    core.invokes.Clear();
    core.behaviours.Clear();
    core.systems.Clear();
    core.reportedMissingMethods.clear();
    LoopState& loop = Loop();
    loop.quit = false;
    loop.exitCode = 0;
    RestartTime();
}

}  // namespace engine
