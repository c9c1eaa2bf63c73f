#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil date and time on the proleptic Gregorian calendar, convertible to and from
// date-time ticks (100 ns since 0001-01-01 00:00:00).
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    // Ticks outside 0..MaxTicks are clamped into it.
    static DateTime FromTicks(std::int64_t ticks);
    // Expects valid fields (as FromTicks and Parse give); the sub-millisecond part is zero.
    std::int64_t ToTicks() const;

    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;

    // Tokens yyyy MM dd HH mm ss fff are replaced by zero-padded fields; every other
    // character is copied as it is.
    std::string Format(std::string_view format = "yyyy/MM/dd HH:mm:ss") const;
    // The inverse of Format: every token needs exactly its number of digits, every other
    // character must match, and the result must be a real date and time.
    static std::optional<DateTime> Parse(std::string_view text,
                                         std::string_view format = "yyyy/MM/dd HH:mm:ss");

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
