/*
 * Checks DateTime's conversions between calendar fields, ticks and text. A table of fixed instants
 * anchors the tick values, and a walk over the whole range then shows that the conversions undo
 * each other, which alone would miss an error made equally in both directions. The remaining tests
 * cover the limits, formatting, strict parsing and the leap year rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace engine {
namespace {

struct KnownInstant {
    DateTime time;
    std::int64_t ticks;
    // Monday is 1, as on the first day of year 1, and Saturday is 6, as on 1 January 2000.
    int dayOfWeek;
};

// Tick values worked out independently of this code.
const KnownInstant kKnown[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 0, 1},
    {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000, 4},
    {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000, 6},
    {{2000, 2, 29, 12, 34, 56, 789}, 630'874'244'967'890'000, 2},
    {{1900, 3, 1, 0, 0, 0, 0}, 599'317'056'000'000'000, 4},
    {{1600, 2, 29, 6, 7, 8, 9}, 504'646'204'280'090'000, 2},
    {{2024, 12, 31, 23, 59, 59, 999}, 638'712'863'999'990'000, 2},
    {{9999, 12, 31, 23, 59, 59, 999}, 3'155'378'975'999'990'000, 5},
};

TEST(DateTimeTest, KnownInstantsConvertBothWays) {
    for (const KnownInstant& k : kKnown) {
        // Adds the instant to each failure message, as the loop would not otherwise tell which row
        // failed.
        SCOPED_TRACE(k.time.Format("yyyy-MM-dd HH:mm:ss.fff"));
        EXPECT_EQ(k.time.ToTicks(), k.ticks);
        EXPECT_EQ(DateTime::FromTicks(k.ticks), k.time);
        EXPECT_EQ(k.time.DayOfWeek(), k.dayOfWeek);
    }
}

TEST(DateTimeTest, TicksRoundTripAcrossTheWholeRange) {
    // A stride that is no multiple of a day, so every time of day and date is visited over
    // time, leap days and century years included.
    constexpr std::int64_t stride = 97 * DateTime::TicksPerDay + 12'345 * DateTime::TicksPerSecond +
                                    678 * DateTime::TicksPerMillisecond;
    // The stride is a whole number of milliseconds, so FromTicks drops nothing and equality can be
    // exact. It is some 97 days, which makes about 37,600 steps. MaxTicks plus one stride still
    // fits in 64 bits, so the loop ends without overflow.
    for (std::int64_t ticks = 0; ticks <= DateTime::MaxTicks; ticks += stride) {
        const DateTime t = DateTime::FromTicks(ticks);
        ASSERT_EQ(t.ToTicks(), ticks) << t.Format("yyyy-MM-dd HH:mm:ss.fff");
        ASSERT_EQ(DateTime::Parse(t.Format("yyyy/MM/dd HH:mm:ss.fff"), "yyyy/MM/dd HH:mm:ss.fff"),
                  t);
    }
}

TEST(DateTimeTest, DropsTicksBelowAMillisecondAndClampsOutOfRangeTicks) {
    // A millisecond has 10,000 ticks, so 9,999 extra ones are cut off, not rounded up.
    EXPECT_EQ(DateTime::FromTicks(630'822'816'000'009'999), (DateTime{2000, 1, 1, 0, 0, 0, 0}));
    // Out-of-range ticks give the nearest limit: the default DateTime below zero, and the last
    // millisecond of year 9999 above MaxTicks.
    EXPECT_EQ(DateTime::FromTicks(-1), DateTime{});
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks + 1),
              (DateTime{9999, 12, 31, 23, 59, 59, 999}));
}

TEST(DateTimeTest, FormatsTokensAndCopiesOtherCharacters) {
    // Small values throughout, so missing zero padding would show: year 7 prints as 0007 and 12 ms
    // as 012.
    const DateTime t{7, 3, 4, 5, 6, 9, 12};
    EXPECT_EQ(t.Format(), "0007/03/04 05:06:09");
    EXPECT_EQ(t.Format("dd.MM.yyyy HH-mm-ss.fff"), "04.03.0007 05-06-09.012");
    EXPECT_EQ(t.Format("[yyyyMMdd] T"), "[00070304] T");
}

TEST(DateTimeTest, ParsesTheDefaultFormat) {
    // The default format has no fraction, so the milliseconds come back as 0.
    EXPECT_EQ(DateTime::Parse("2023/11/05 07:08:09"), (DateTime{2023, 11, 5, 7, 8, 9, 0}));
    EXPECT_EQ(DateTime::Parse("2024/02/29 23:59:59"), (DateTime{2024, 2, 29, 23, 59, 59, 0}));
}

TEST(DateTimeTest, RefusesTextThatIsNoRealDateInTheFormat) {
    // First come dates the calendar does not have, then times past their limits, then text of the
    // wrong shape. Parse must match the format exactly: one digit for a month, another separator,
    // a trailing space or a missing part is refused. The sign in "+023" matters because common
    // number readers would accept it as 23.
    const char* bad[] = {
        "",
        "2023/02/29 00:00:00",  // not a leap year
        "1900/02/29 00:00:00",  // century, not a leap year
        "2023/13/01 00:00:00",
        "2023/00/10 00:00:00",
        "2023/04/31 00:00:00",
        "2023/04/00 00:00:00",
        "2023/01/01 24:00:00",
        "2023/01/01 00:60:00",
        "2023/01/01 00:00:60",
        "0000/01/01 00:00:00",
        "2023/1/01 00:00:00",
        "2023-01-01 00:00:00",
        "2023/01/01 00:00:00 ",
        "2023/01/01 00:00",
        "2023/01/01 0a:00:00",
        "+023/01/01 00:00:00",
    };
    for (const char* text : bad) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(DateTimeTest, KnowsLeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 2100 is divisible by 100 but not by 400, so its February has 28 days, while 2000 above is a
    // leap year.
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

}  // namespace
}  // namespace engine
