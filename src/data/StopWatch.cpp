/*
 * Keeps one optional start time on the steady clock, so a change of the system time cannot distort
 * the span; an empty start time means not running, and a second Stop in a row logs nothing.
 */
#include "data/StopWatch.h"

#include <chrono>
#include <optional>
#include <string>

#include "data/Debug.h"

namespace {

using Clock = std::chrono::steady_clock;

// The start time while running.
std::optional<Clock::time_point>& sw() {
    static std::optional<Clock::time_point> started;
    return started;
}

}  // namespace

void StopWatch::Start() {
    sw() = Clock::now();
}

void StopWatch::Stop(std::string_view message) {
    auto& started = sw();
    if (!started) return;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *started);
    started.reset();
    Debug::Log(std::string(message) + " : " + std::to_string(elapsed.count()) + "msec");
}
