#pragma once

#include <array>

class GameData;

// Consecutive days of play and the three daily hot-time windows, counted once per start-up
// from the network time. The counters live in GameData and are stored at once.
class PlayDays {
public:
    using Calendar = std::array<int, 12>;

    // Whether (month, day) is the day after the stored one. No year is kept, so 31 December
    // is followed by 1 January of any year. A stored month outside 1..12 (nothing counted
    // yet) is never followed.
    static bool Follows(const Calendar& calendar, int storedMonth, int storedDay, int month,
                        int day);
    // Counts today when it differs from the stored day: one more on a following day, else a
    // new run of 1. True when the count went on (the caller then checks the third day).
    static bool CountDay(GameData& data, const Calendar& calendar, int month, int day);
    // 1, 2 or 3 for the windows 02-04, 10-12 and 19-21 (whole UTC hours, both ends included);
    // 0 for any other hour.
    static int HotTimeWindow(int hour);
    // Resets the window flags on a new day of month, then marks the window of `hour` when it
    // is still unused today. True when a hot-time reward is due.
    static bool ClaimHotTime(GameData& data, int day, int hour);
};
