#pragma once

#include <functional>

namespace engine {

enum class FramePhase { Input, Update, LateUpdate, Render, EndOfFrame };

// The frame loop. Systems of other libraries (input, tweens, rendering, audio) hook in
// through AddSystem. Until Init says otherwise the engine runs headless.
class Engine {
public:
    struct Options {
        bool headless = false;
        int maxFrames = 0;  // 0: unlimited.
        int frameRateCap = 60;
    };

    static void Init(const Options& options);
    // Runs frames until Quit or maxFrames; returns the exit code given to Quit.
    static int Run();
    // One frame: time, Input systems, pending Start, Update, routines, delayed calls,
    // Update systems, LateUpdate, LateUpdate systems, Render systems, end-of-frame routines,
    // deferred destructions, pending scene load, EndOfFrame systems.
    static void Step();
    static void Quit(int exitCode = 0);
    static bool headless();

    // Systems of a phase run by ascending order, then in the order they were added.
    static int AddSystem(FramePhase phase, std::function<void()> system, int order = 0);
    static void RemoveSystem(int id);

    // Delivers the application's pause or resume to every active and enabled behaviour.
    static void BroadcastApplicationPause(bool paused);

    // Destroys every object, drops systems, routines and delayed calls, and restarts time.
    // Scene builders stay registered.
    static void Reset();
};

}  // namespace engine
