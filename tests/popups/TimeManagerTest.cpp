/*
 * Checks the timer service through TimerPort, as RegisterPopupsWithShell installs it, against a
 * fake clock and in-memory preferences. Day checks keep a formatted date in the plain store, while
 * sale timers keep a tick count in the enciphered one. Both work in local time, nine hours ahead
 * of the clock's UTC value, so expected values add that offset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Port.h"
#include "engine/io/PlayerPrefs.h"
#include "popups/PopupsShell.h"
#include "popups/TimeManager.h"
#include "shell/ports/ShellPorts.h"

namespace {

using engine::DateTime;

class TimeManagerTest : public ::testing::Test {
protected:
    // The stores and the clock are in place before the popups register, so the service does not
    // start on real time or on saved data.
    void SetUp() override {
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
        engine::Clock::SetSource(clock);
        RegisterPopupsWithShell();
    }
    // Detaching the clock and reopening the store keep this test's time and dates from reaching
    // the next one.
    void TearDown() override {
        engine::Clock::SetSource(nullptr);
        engine::PlayerPrefs::OpenInMemory();
    }
    // Local time is UTC + 9 h.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        DateTime{2026, 12, 31, 20, 30, 15}.ToTicks(), 9 * DateTime::TicksPerHour);
};

// Ties a stored key to its period in days and to the pair of port methods that set and query it,
// so one loop can run the same steps on each.
struct DayCheck {
    const char* key;
    int days;
    void (TimerPort::*set)();
    bool (TimerPort::*due)() const;
};

TEST_F(TimeManagerTest, DayChecksComeDueTheirDaysAfterBeingSet) {
    const DayCheck checks[] = {
        {"AddFreeDate", 1, &TimerPort::AddFreeSetting, &TimerPort::AddFreeCheck},
        {"MissionDay", 3, &TimerPort::MissionDaySetting, &TimerPort::MissionDayChk},
        {"SuperSaleDay", 5, &TimerPort::SuperSaleDaySetting, &TimerPort::SuperSaleDayChk},
    };
    const std::int64_t start = clock->UtcNow();
    TimerPort& timers = *engine::Port<TimerPort>::Get();
    for (const auto& c : checks) {
        SCOPED_TRACE(c.key);
        // Each pass moves the clock past its own due date, so it is put back before the next; the
        // expected date is built from this start.
        clock->Set(start);
        EXPECT_TRUE((timers.*c.due)());  // never set
        (timers.*c.set)();
        // Stored in local time: 20:30 UTC on 31 December is already 1 January here.
        const DateTime expected = DateTime::FromTicks(DateTime{2027, 1, 1, 5, 30, 15}.ToTicks() +
                                                      c.days * DateTime::TicksPerDay);
        // For the three-day check this is 4 January 2027, 05:30:15.
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), expected.Format());
        EXPECT_FALSE((timers.*c.due)());
        clock->Advance(c.days * DateTime::TicksPerDay);
        EXPECT_FALSE((timers.*c.due)());  // exactly due is not yet past
        clock->Advance(DateTime::TicksPerSecond);
        EXPECT_TRUE((timers.*c.due)());

        // Text that cannot be parsed counts as due, so a damaged entry does not block the feature.
        engine::PlayerPrefs::SetString(c.key, "not a date");
        EXPECT_TRUE((timers.*c.due)());
    }
}

TEST_F(TimeManagerTest, SaleTimersStoreADeadlineADayAheadInTheEncipheredStore) {
    // In local time this is 2 January 2027, 05:30:15, expressed in ticks.
    const std::int64_t deadline =
        clock->UtcNow() + 9 * DateTime::TicksPerHour + DateTime::TicksPerDay;
    TimerPort& timers = *engine::Port<TimerPort>::Get();
    timers.SetSaleTimer(0);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("SuperSaleTime", 0), deadline);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", 0), 0);
    clock->Advance(DateTime::TicksPerHour);
    timers.SetSaleTimer(1);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", 0), deadline + DateTime::TicksPerHour);
    // Neither 0 nor 1, so it must leave the sale deadline alone. The clock has moved an hour since
    // that was set, so a rewrite would show.
    timers.SetSaleTimer(2);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("SuperSaleTime", 0), deadline);
}

}  // namespace
