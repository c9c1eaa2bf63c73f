/*
 * Keeps a run of consecutive play days and lets each of three daily hour windows pay out once.
 * CountDay compares today with the stored date through Follows, and ClaimHotTime finds the window
 * through HotTimeWindow. Both change GameData and write the same values to the preferences, and a
 * repeated call for the same date or window returns false.
 */
#include "shell/PlayDays.h"

#include <string>

#include "data/Debug.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"

bool PlayDays::Follows(const Calendar& calendar, int storedMonth, int storedDay, int month,
                       int day) {
    // Must come first, because storedMonth - 1 indexes the calendar below.
    if (storedMonth < 1 || storedMonth > 12) return false;
    if (storedMonth == month && day == storedDay + 1) return true;
    const int nextMonth = storedMonth == 12 ? 1 : storedMonth + 1;
    // With 30 days for April in the calendar, a stored 30 April is followed by 1 May.
    return storedDay == calendar[storedMonth - 1] && month == nextMonth && day == 1;
}

bool PlayDays::CountDay(GameData& data, const Calendar& calendar, int month, int day) {
    if (month == data.RetentionMonth && day == data.RetentionDay) return false;
    const bool follows = Follows(calendar, data.RetentionMonth, data.RetentionDay, month, day);
    data.RetentionCount = follows ? data.RetentionCount + 1 : 1;
    data.RetentionDay = day;
    data.RetentionMonth = month;
    SecurityPlayerPrefs::SetInt("RetentionCount", data.RetentionCount);
    SecurityPlayerPrefs::SetInt("RetentionDay", data.RetentionDay);
    SecurityPlayerPrefs::SetInt("RetentionMonth", data.RetentionMonth);
    Debug::Log("파이어베이스 : " + std::to_string(month) + "월 " + std::to_string(day) +
               "일 리텐션 카운트 = " + std::to_string(data.RetentionCount));
    return follows;
}

int PlayDays::HotTimeWindow(int hour) {
    if (hour >= 2 && hour <= 4) return 1;
    if (hour >= 10 && hour <= 12) return 2;
    if (hour >= 19 && hour <= 21) return 3;
    return 0;
}

bool PlayDays::ClaimHotTime(GameData& data, int day, int hour) {
    // Runs before the window test, so an hour outside the windows still clears the previous day's
    // flags.
    if (data.HotTimeDay != day) {
        data.HotTimeDay = day;
        data.HotTimeHour1 = data.HotTimeHour2 = data.HotTimeHour3 = false;
        SecurityPlayerPrefs::SetInt("HotTimeDay", day);
        SecurityPlayerPrefs::SetBool("HotTimeHour1", false);
        SecurityPlayerPrefs::SetBool("HotTimeHour2", false);
        SecurityPlayerPrefs::SetBool("HotTimeHour3", false);
    }
    const int window = HotTimeWindow(hour);
    if (window == 0) return false;
    bool* const flags[] = {&data.HotTimeHour1, &data.HotTimeHour2, &data.HotTimeHour3};
    // window is 1 to 3 here, so the index stays within 0 to 2.
    bool& used = *flags[window - 1];
    if (used) return false;
    used = true;
    SecurityPlayerPrefs::SetBool("HotTimeHour" + std::to_string(window), true);
    return true;
}
