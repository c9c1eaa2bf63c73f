/*
 * Checks the two daily rules in PlayDays: the count of consecutive days played and the hot-time
 * reward that can be claimed once per window. Each case fills a GameData with what was stored,
 * makes one call with a given date or hour, and compares both the object and the saved
 * preferences. Reading a key with a default that cannot be the right answer is how the tests tell
 * a written value from a missing one.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "shell/PlayDays.h"

namespace {

// Days per month, with January at index 0. Only February differs, which decides whether 1 March
// follows 28 February.
constexpr PlayDays::Calendar kCommonYear{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr PlayDays::Calendar kLeapYear{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The stored count and date, today's date, and the count expected afterwards. wentOn is true only
// when today directly follows the stored day; otherwise the count starts again at 1.
struct RetentionCase {
    const char* name;
    const PlayDays::Calendar& calendar;
    int storedCount, storedMonth, storedDay;
    int month, day;
    int expectedCount;
    bool wentOn;
};

class RetentionTest : public shell_test::StoreTest,
                      public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionTest, CountsConsecutiveDays) {
    const RetentionCase& c = GetParam();
    GameData data;
    data.RetentionCount = c.storedCount;
    data.RetentionMonth = c.storedMonth;
    data.RetentionDay = c.storedDay;
    EXPECT_EQ(PlayDays::CountDay(data, c.calendar, c.month, c.day), c.wentOn);
    EXPECT_EQ(data.RetentionCount, c.expectedCount);
    EXPECT_EQ(data.RetentionMonth, c.month);
    EXPECT_EQ(data.RetentionDay, c.day);
    // A real count or date is never -1, so the default exposes a key that was not saved.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionCount", -1), c.expectedCount);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionMonth", -1), c.month);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionDay", -1), c.day);
}

// With 28 February stored and a count of 4, 1 March gives 5 in a common year but 1 in a leap year,
// where the 29th was missed. A fresh install stores day 0, which must not count as the day before
// the 1st. Month 13 has no entry in the calendar and has to break the run.
INSTANTIATE_TEST_SUITE_P(
    Days, RetentionTest,
    ::testing::Values(
        RetentionCase{"next day in the month", kCommonYear, 2, 5, 5, 5, 6, 3, true},
        RetentionCase{"end of January to 1 February", kCommonYear, 4, 1, 31, 2, 1, 5, true},
        RetentionCase{"31 March missed", kCommonYear, 4, 3, 30, 4, 1, 1, false},
        RetentionCase{"28 February of a leap year", kLeapYear, 4, 2, 28, 3, 1, 1, false},
        RetentionCase{"28 February of a common year", kCommonYear, 4, 2, 28, 3, 1, 5, true},
        RetentionCase{"New Year", kCommonYear, 7, 12, 31, 1, 1, 8, true},
        RetentionCase{"a day skipped", kCommonYear, 3, 5, 5, 5, 7, 1, false},
        RetentionCase{"fresh install", kCommonYear, 0, 0, 0, 1, 1, 1, false},
        RetentionCase{"fresh install on the 1st", kCommonYear, 0, 0, 0, 3, 1, 1, false},
        RetentionCase{"corrupt stored month", kCommonYear, 9, 13, 31, 1, 1, 1, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "31 March missed" becomes
        // "31_March_missed". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

using PlayDaysTest = shell_test::StoreTest;

TEST_F(PlayDaysTest, TheStoredDayChangesNothing) {
    GameData data;
    data.RetentionCount = 2;
    data.RetentionMonth = 5;
    data.RetentionDay = 6;
    shell_test::LoggedLines log;
    EXPECT_FALSE(PlayDays::CountDay(data, kCommonYear, 5, 6));
    EXPECT_EQ(data.RetentionCount, 2);
    // The -1 shows that nothing was saved, not even the same count again.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionCount", -1), -1);
    EXPECT_TRUE(log.All().empty());
}

TEST_F(PlayDaysTest, LogsTheCount) {
    GameData data;
    shell_test::LoggedLines log;
    PlayDays::CountDay(data, kCommonYear, 7, 4);
    EXPECT_TRUE(log.Contains("파이어베이스 : 7월 4일 리텐션 카운트 = 1"));
}

// The used fields are the flags before the call and the flag fields those after it; due is whether
// a reward is granted.
struct HotTimeCase {
    const char* name;
    int storedDay;
    bool used1, used2, used3;
    int day, hour;
    bool due;
    bool flag1, flag2, flag3;
};

class HotTimeTest : public shell_test::StoreTest,
                    public ::testing::WithParamInterface<HotTimeCase> {};

TEST_P(HotTimeTest, GrantsEachWindowOncePerDay) {
    const HotTimeCase& c = GetParam();
    GameData data;
    data.HotTimeDay = c.storedDay;
    data.HotTimeHour1 = c.used1;
    data.HotTimeHour2 = c.used2;
    data.HotTimeHour3 = c.used3;
    EXPECT_EQ(PlayDays::ClaimHotTime(data, c.day, c.hour), c.due);
    EXPECT_EQ(data.HotTimeDay, c.day);
    EXPECT_EQ(data.HotTimeHour1, c.flag1);
    EXPECT_EQ(data.HotTimeHour2, c.flag2);
    EXPECT_EQ(data.HotTimeHour3, c.flag3);
    // Stored: every flag on a new day, else only the window just claimed.
    const bool used[] = {c.used1, c.used2, c.used3};
    const bool flag[] = {c.flag1, c.flag2, c.flag3};
    for (int i = 0; i < 3; ++i) {
        const std::string key = "HotTimeHour" + std::to_string(i + 1);
        // The default passed below is the opposite of the expected flag, so an unwritten key reads
        // as !flag. In "window1_unused" the first flag changes and reads true, while the second
        // was not written and its expected false reads back as true.
        const bool written = c.storedDay != c.day || flag[i] != used[i];
        EXPECT_EQ(SecurityPlayerPrefs::GetBool(key, !flag[i]), written ? flag[i] : !flag[i]) << key;
    }
}

// The first window takes in hours 2 to 4, both ends included; 12 and 19 fall in the others, and 5,
// 6 and 22 in none. A new day clears all flags even outside a window. Only the day of the month is
// compared, so day 5 stored and day 5 now count as the same day.
INSTANTIATE_TEST_SUITE_P(
    Windows, HotTimeTest,
    ::testing::Values(
        HotTimeCase{"window1_unused", 9, false, false, false, 9, 3, true, true, false, false},
        HotTimeCase{"window1_used", 9, true, false, false, 9, 3, false, true, false, false},
        HotTimeCase{"between_windows", 9, false, false, false, 9, 5, false, false, false, false},
        HotTimeCase{"window1_first_hour", 9, false, false, false, 9, 2, true, true, false, false},
        HotTimeCase{"window1_last_hour", 9, false, false, false, 9, 4, true, true, false, false},
        HotTimeCase{"window2", 9, true, false, false, 9, 12, true, true, true, false},
        HotTimeCase{"window3", 9, false, false, false, 9, 19, true, false, false, true},
        HotTimeCase{"after_window3", 9, false, false, false, 9, 22, false, false, false, false},
        HotTimeCase{"new_day_resets", 8, true, true, true, 9, 3, true, true, false, false},
        HotTimeCase{"new_day_outside", 8, true, true, true, 9, 6, false, false, false, false},
        HotTimeCase{"same_day_next_month", 5, true, false, false, 5, 3, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
