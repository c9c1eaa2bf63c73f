/*
 * Reads the time through one process-wide ClockSource, which SetSource may swap. Readers copy the
 * shared_ptr under the mutex and call the source after releasing it, so a source replaced
 * meanwhile lives until that call returns.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/base/DateTime.h"

namespace engine {
namespace {

// 1970-01-01 00:00:00 in date-time ticks.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemClock : public ClockSource {
public:
    std::int64_t UtcNow() override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // Ticks are 100 ns.
        return kUnixEpochTicks +
               std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    }

    std::int64_t LocalOffset() override {
        // The offset in force right now, daylight saving included. tm_gmtoff is in seconds east of
        // UTC, so UTC+2 gives 7,200 * 10,000,000 ticks.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr) return 0;
        return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
    }
};

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
};

ClockState& state() {
    static ClockState s;
    return s;
}

std::shared_ptr<ClockSource> currentSource() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.source;
}

}  // namespace

void FakeClock::AdvanceSeconds(double seconds) {
    // Rounds to the nearest tick.
    Advance(static_cast<std::int64_t>(std::llround(seconds * DateTime::TicksPerSecond)));
}

std::int64_t Clock::UtcNow() {
    return currentSource()->UtcNow();
}

std::int64_t Clock::Now() {
    // One source serves both calls, so a concurrent SetSource cannot pair one clock's time with
    // another's offset.
    const std::shared_ptr<ClockSource> source = currentSource();
    return source->UtcNow() + source->LocalOffset();
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.source = source ? std::move(source) : std::make_shared<SystemClock>();
}

}  // namespace engine
