#pragma once

namespace engine {

// Clock values of the current frame. Sums are kept in double so long runs do not drift.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;

    // Timed waits compare against this much slack so that float durations land on the
    // frame that reaches them instead of one frame late.
    static constexpr double kDueSlack = 1e-5;
};

}  // namespace engine
