#pragma once

#include <string_view>

#include "shell/ports/ShellPorts.h"

// The timer keeper: the day checks of the free-gift, mission and super-sale offers and the
// sale deadlines.
class TimeManager : public TimerPort {
public:
    static TimeManager& Instance();

    // "AddFreeDate" = now + 1 day.
    void AddFreeSetting();
    // True when "AddFreeDate" is missing, unreadable or past.
    bool AddFreeCheck() const;
    // "MissionDay" = now + 3 days.
    void MissionDaySetting();
    bool MissionDayChk() const;
    // "SuperSaleDay" = now + 5 days.
    void SuperSaleDaySetting();
    bool SuperSaleDayChk() const;
    // A deadline one day from now, in the enciphered store: type 0 "SuperSaleTime",
    // type 1 "MissionTime"; other types are left alone.
    void SetSaleTimer(int type);

private:
    static void StoreDayFromNow(std::string_view key, int days);
    static bool IsDue(std::string_view key);
};
