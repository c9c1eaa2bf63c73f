#pragma once

namespace engine {

// Frame timing. Headless every frame lasts exactly 1/60 s of real and unscaled time, so
// runs are reproducible; in a window the real elapsed time is used.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    // 0 freezes game time; negative values count as 0.
    static void SetTimeScale(float scale);
};

}  // namespace engine
