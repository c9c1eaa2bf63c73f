#include "popups/TimeManager.h"

#include <optional>
#include <string>

#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/io/PlayerPrefs.h"

TimeManager& TimeManager::Instance() {
    static TimeManager instance;
    return instance;
}

void TimeManager::StoreDayFromNow(std::string_view key, int days) {
    const std::int64_t due = engine::Clock::Now() + days * engine::DateTime::TicksPerDay;
    engine::PlayerPrefs::SetString(key, engine::DateTime::FromTicks(due).Format());
    engine::PlayerPrefs::Save();
}

bool TimeManager::IsDue(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return true;
    const std::optional<engine::DateTime> due =
        engine::DateTime::Parse(engine::PlayerPrefs::GetString(key));
    return !due || due->ToTicks() < engine::Clock::Now();
}

void TimeManager::AddFreeSetting() {
    StoreDayFromNow("AddFreeDate", 1);
}

bool TimeManager::AddFreeCheck() const {
    return IsDue("AddFreeDate");
}

void TimeManager::MissionDaySetting() {
    StoreDayFromNow("MissionDay", 3);
}

bool TimeManager::MissionDayChk() const {
    return IsDue("MissionDay");
}

void TimeManager::SuperSaleDaySetting() {
    StoreDayFromNow("SuperSaleDay", 5);
}

bool TimeManager::SuperSaleDayChk() const {
    return IsDue("SuperSaleDay");
}

void TimeManager::SetSaleTimer(int type) {
    const char* key = type == 0 ? "SuperSaleTime" : type == 1 ? "MissionTime" : nullptr;
    if (key == nullptr) return;
    SecurityPlayerPrefs::SetLong(key,
                                 engine::Clock::Now() + 86400 * engine::DateTime::TicksPerSecond);
    SecurityPlayerPrefs::Save();
}
