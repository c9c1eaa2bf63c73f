/*
 * Converts between ticks, calendar fields and text. Both tick directions go through a day count
 * from 1970-01-01, shifted to the tick epoch of 0001-01-01, with the time of day as the remainder.
 * Format and Parse walk the format string with the same token table, so text written with a format
 * can be read back with it.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// 0001-01-01 counted in days from 1970-01-01.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so negative years are shifted first to round down: -1
    // becomes -400 / 400 = -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March. For 1 May: (153 * 2 + 2) / 5 = 61, the days of March and April.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Takes out the leap days so that dividing by 365 gives the year of the 400-year era. Its last
    // day, 146,096, gives 145,999 / 365 = 399, not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula of daysFromCivil: day 61 gives 307 / 153 = 2, which is May.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

struct Token {
    std::string_view text;
    int DateTime::*field;
};

// Matching is case-sensitive, which tells MM (month) from mm (minute). No token is a prefix of
// another, so their order does not matter.
constexpr std::array<Token, 7> kTokens{{
    {"yyyy", &DateTime::year},
    {"fff", &DateTime::millisecond},
    {"MM", &DateTime::month},
    {"dd", &DateTime::day},
    {"HH", &DateTime::hour},
    {"mm", &DateTime::minute},
    {"ss", &DateTime::second},
}};

const Token* tokenAt(std::string_view format, std::size_t pos) {
    for (const Token& token : kTokens) {
        // substr stops at the end of the format, so a cut-off token such as "yy" does not match
        // and is treated as literal text.
        if (format.substr(pos, token.text.size()) == token.text) return &token;
    }
    return nullptr;
}

bool isValid(const DateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DateTime::DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 &&
           t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60 && t.millisecond >= 0 &&
           t.millisecond < 1000;
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    DateTime t;
    civilFromDays(ticks / TicksPerDay - kDaysBeforeUnixEpoch, t.year, t.month, t.day);
    std::int64_t rest = ticks % TicksPerDay;
    t.hour = static_cast<int>(rest / TicksPerHour);
    rest %= TicksPerHour;
    t.minute = static_cast<int>(rest / TicksPerMinute);
    rest %= TicksPerMinute;
    t.second = static_cast<int>(rest / TicksPerSecond);
    rest %= TicksPerSecond;
    t.millisecond = static_cast<int>(rest / TicksPerMillisecond);
    return t;
}

std::int64_t DateTime::ToTicks() const {
    const std::int64_t days = daysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    return days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    const std::int64_t days = daysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    // Day 0 gives 1 (Monday) and day 6 gives 0 (Sunday). The second % 7 keeps the result in 0..6
    // for negative day counts too.
    return static_cast<int>(((days + 1) % 7 + 7) % 7);
}

std::string DateTime::Format(std::string_view format) const {
    std::string out;
    out.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const Token* token = tokenAt(format, pos);
        if (token == nullptr) {
            out += format[pos++];
            continue;
        }
        std::string digits = std::to_string(this->*token->field);
        // Pads but never cuts: 7 under "fff" becomes "007".
        if (digits.size() < token->text.size()) {
            out.append(token->text.size() - digits.size(), '0');
        }
        out += digits;
        pos += token->text.size();
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    // Fields the format does not name keep their defaults, so "HH:mm" gives a time on 0001-01-01.
    DateTime t;
    std::size_t in = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const Token* token = tokenAt(format, pos);
        if (token == nullptr) {
            if (in >= text.size() || text[in] != format[pos]) return std::nullopt;
            ++in;
            ++pos;
            continue;
        }
        int value = 0;
        for (std::size_t i = 0; i < token->text.size(); ++i, ++in) {
            if (in >= text.size() || text[in] < '0' || text[in] > '9') return std::nullopt;
            value = value * 10 + (text[in] - '0');
        }
        t.*token->field = value;
        pos += token->text.size();
    }
    // Text left over after the format is a failure, as is an impossible date such as 2023/02/29.
    if (in != text.size() || !isValid(t)) return std::nullopt;
    return t;
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace engine
