/*
 * Checks that Clock answers from the installed source, first a FakeClock moved by hand and then
 * the system clock. The source is shared by the whole process, so TearDown removes it even after a
 * failed test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::SetSource(nullptr); }
};

TEST_F(ClockTest, ReadsAnInjectedFakeClock) {
    const std::int64_t start = DateTime{2024, 5, 6, 7, 8, 9, 0}.ToTicks();
    // The first argument is UTC, the second the local offset that Now adds to it. The test keeps
    // its own pointer so that it can move the clock after installing it.
    auto fake = std::make_shared<FakeClock>(start, 9 * DateTime::TicksPerHour);
    Clock::SetSource(fake);
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::Now(), start + 9 * DateTime::TicksPerHour);

    fake->AdvanceSeconds(1.5);
    EXPECT_EQ(Clock::UtcNow(), start + 15'000'000);
    fake->Advance(DateTime::TicksPerDay);
    // 07:08:09 plus 1.5 s and one day is 07:08:10.500 on the 7th.
    EXPECT_EQ(DateTime::FromTicks(Clock::UtcNow()), (DateTime{2024, 5, 7, 7, 8, 10, 500}));

    fake->SetLocalOffset(-2 * DateTime::TicksPerHour);
    fake->Set(start);
    EXPECT_EQ(Clock::Now(), start - 2 * DateTime::TicksPerHour);
}

TEST_F(ClockTest, SystemClockCountsFromYearOne) {
    // A fake is installed first, so the null that follows is shown to bring the system clock back.
    Clock::SetSource(std::make_shared<FakeClock>());
    Clock::SetSource(nullptr);
    const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t expected =
        DateTime{1970, 1, 1, 0, 0, 0, 0}.ToTicks() + unixSeconds * DateTime::TicksPerSecond;
    // Generous slack: only a wrong epoch or unit would be off by more.
    EXPECT_LT(std::llabs(Clock::UtcNow() - expected), 60 * DateTime::TicksPerSecond);
    // Local time is at most 14 hours from UTC; the extra minute is slack for the time between the
    // two readings.
    EXPECT_LE(std::llabs(Clock::Now() - Clock::UtcNow()),
              14 * DateTime::TicksPerHour + 60 * DateTime::TicksPerSecond);
}

}  // namespace
}  // namespace engine
