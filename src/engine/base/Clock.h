#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// Where the wall clock comes from. Times are date-time ticks: 100 ns since 0001-01-01 00:00:00.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual std::int64_t UtcNow() = 0;
    // Ticks to add to UTC to get local time.
    virtual std::int64_t LocalOffset() = 0;
};

// A clock that only moves when told to; tests inject it with Clock::SetSource.
class FakeClock : public ClockSource {
public:
    explicit FakeClock(std::int64_t utcTicks = 0, std::int64_t localOffset = 0)
        : utc_(utcTicks), offset_(localOffset) {}

    std::int64_t UtcNow() override { return utc_.load(); }
    std::int64_t LocalOffset() override { return offset_.load(); }

    void Set(std::int64_t utcTicks) { utc_.store(utcTicks); }
    void Advance(std::int64_t ticks) { utc_.fetch_add(ticks); }
    void AdvanceSeconds(double seconds);
    void SetLocalOffset(std::int64_t ticks) { offset_.store(ticks); }

private:
    std::atomic<std::int64_t> utc_;
    std::atomic<std::int64_t> offset_;
};

// The wall clock of the program, UTC and local, in date-time ticks.
class Clock {
public:
    static std::int64_t UtcNow();
    static std::int64_t Now();
    // nullptr goes back to the system clock.
    static void SetSource(std::shared_ptr<ClockSource> source);
};

}  // namespace engine
