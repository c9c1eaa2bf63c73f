#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "popups/OwnedDisplays.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/ports/MapServicePorts.h"

// The keeper of every cool-down and deadline outside a stage (mission, package, free coin,
// advert stamina, PVP stamina), as absolute local date-time ticks in memory and in the
// enciphered store, ticked once a second from the first world-map entry on; and the four
// day checks kept as plain dates.
class TimeManager : public TimerPort, public MapTimerPort {
public:
    static constexpr int StaminaMax = 5;
    static constexpr int StaminaRefillSeconds = 300;

    enum TimerType { Mission = 1, Package = 2, FreeCoin = 3, PvpStamina = 4, AdsStamina = 5 };

    static TimeManager& Instance();

    bool timemanagerInitchk = false;
    std::int64_t m_missionremaintime = 0;
    std::int64_t m_freecointime = 0;
    std::int64_t m_adsSteminatime = 0;
    std::int64_t m_packageremainTime = 0;
    std::int64_t m_steminaRemainTime = 0;
    bool supersaletimechk = false;
    bool missiontimechk = false;
    bool isFreeCoinCoolTime = false;
    bool adsSteminaCheck = false;
    bool packagetimechk = true;
    bool steminaTimeCheck = false;

    // Run when the free-coin cool-down ends, in place of the world map's own refresh.
    OwnedDisplays FreeCoinDisplay;
    OwnedDisplays FreeCoinTimeDisplay;
    OwnedDisplays AdsSteminaTimeDisplay;
    OwnedDisplays SteminaTimeDisPlay;

    // Loads the deadlines; each one still ahead runs again, advert ready or not.
    void Init() override;
    // One second's step of every running timer.
    void Tick();

    static bool HasRemainCoolTime(std::int64_t availableTick);
    static std::string MakeTimeFromSecond(int Now);
    // The countdown text while `time` lies ahead; once passed, runs the expiry of `type`
    // and answers an empty text.
    std::string RefreshTimer(std::int64_t time, int type);
    void SetSaleTimer(int type) override;

    // Deadlines set from outside, saved as they are set.
    void SetFreeCoinTime(std::int64_t deadline);
    // The PVP stamina refill by advert: the advert-stamina cool-down runs instead.
    void SetAdsSteminaTime(std::int64_t deadline);
    // The next PVP stamina point.
    void SetSteminaTime(std::int64_t deadline);

    void DailySetting();
    bool DailyCheck() const;
    void AddFreeSetting() override;
    bool AddFreeCheck() const override;
    void MissionDaySetting() override;
    bool MissionDayChk() const override;
    void SuperSaleDaySetting() override;
    bool SuperSaleDayChk() const override;

    bool Started() const override { return timemanagerInitchk; }
    bool FreeCoinCoolTime() const override { return isFreeCoinCoolTime; }
    bool SuperSaleOn() const override { return supersaletimechk; }
    bool SteminaRefilling() const override { return steminaTimeCheck; }
    std::string StartFreeCoinCoolTime(std::int64_t deadline) override;
    void SubscribeSteminaTime(const engine::Component& owner, TextDisplay display) override;
    void UnsubscribeSteminaTime(const engine::Component& owner) override;

private:
    engine::Routine TickRoutine();
    void FreeCoinExpired();
    void SteminaExpired(std::int64_t deadline);
    static void SaveDeadline(std::string_view key, std::int64_t deadline);
    static void StoreDayFromNow(std::string_view key, int days);
    static bool IsDue(std::string_view key);
};
