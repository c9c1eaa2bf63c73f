/*
 * Keeps the cooldowns of the game as absolute deadlines in clock ticks and works out the time left
 * from the current clock, so time spent outside the game counts too. Init loads the saved
 * deadlines, derives which timers run and starts a one-second tick. Each tick passes the running
 * timers through RefreshTimer, which returns the text to show or carries out the expiry and
 * returns an empty text. Separately, day checks keep a due date as text in PlayerPrefs and only
 * compare it when asked.
 */
#include "popups/TimeManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Port.h"
#include "engine/io/PlayerPrefs.h"
#include "shell/GameManager.h"
#include "worldmap/WorldMapUI.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr std::int64_t kDayTicks = engine::DateTime::TicksPerDay;

std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

GameData* Progress() {
    return GameManager::Instance != nullptr ? &GameManager::Instance->m_GameData : nullptr;
}

// Without an advert port no reward counts as ready.
bool RewardReady() {
    const MapAdvertPort* adverts = engine::Port<MapAdvertPort>::Get();
    return adverts != nullptr && adverts->IsRewardReady();
}

}  // namespace

TimeManager& TimeManager::Instance() {
    static TimeManager instance;
    return instance;
}

// The deadlines have to be loaded before the flags, which are derived from them, and both before
// the first tick.
void TimeManager::Init() {
    timemanagerInitchk = true;
    const std::int64_t now = engine::Clock::Now();
    m_missionremaintime = SecurityPlayerPrefs::GetLong("MissionTime", 0);
    m_freecointime = SecurityPlayerPrefs::GetLong("FreeCoinTime", 0);
    m_adsSteminatime = SecurityPlayerPrefs::GetLong("adsSteminaTime", 0);
    m_packageremainTime = SecurityPlayerPrefs::GetLong("PackageTime", 0);
    // Defaults to now instead of 0: the expiry counts the periods passed since the deadline, and a
    // deadline of 0 would count them from the start of the calendar and fill the stamina at once.
    m_steminaRemainTime = SecurityPlayerPrefs::GetLong("SteminaTime", now);
    const GameData* progress = Progress();
    missiontimechk = HasRemainCoolTime(m_missionremaintime);
    isFreeCoinCoolTime = HasRemainCoolTime(m_freecointime);
    adsSteminaCheck = HasRemainCoolTime(m_adsSteminatime);
    // This flag runs the other way round from its neighbours: true means the package time is over,
    // and Tick refreshes it only while false.
    packagetimechk = !HasRemainCoolTime(m_packageremainTime);
    // Missing stamina starts the timer even when the saved deadline has passed, so that the first
    // tick can credit what was refilled in the meantime.
    steminaTimeCheck = (progress != nullptr && progress->PVPStemina < StaminaMax) ||
                       HasRemainCoolTime(m_steminaRemainTime);
    GameManager::Startroutine(TickRoutine());
}

engine::Routine TimeManager::TickRoutine() {
    while (true) {
        // Ticks before the first wait, so expired timers are settled and texts shown without a
        // second's delay.
        Tick();
        co_await engine::WaitForSeconds{kTickSeconds};
    }
}

void TimeManager::Tick() {
    WorldMapUI* map = WorldMapUI::instance;
    if (missiontimechk) {
        RefreshTimer(m_missionremaintime, Mission);
        const std::string text = RefreshTimer(m_missionremaintime, Mission);
        if (map != nullptr) map->missiontimedisplay(text);
    }
    if (isFreeCoinCoolTime) {
        // The argument is worked out before the listeners are called, so at the end of the
        // cooldown they receive the empty text after the expiry has run.
        FreeCoinTimeDisplay.Raise(RefreshTimer(m_freecointime, FreeCoin));
        const std::string text = RefreshTimer(m_freecointime, FreeCoin);
        if (map != nullptr) map->freecointimedisplay(text);
    }
    if (adsSteminaCheck) AdsSteminaTimeDisplay.Raise(RefreshTimer(m_adsSteminatime, AdsStamina));
    if (!packagetimechk) RefreshTimer(m_packageremainTime, Package);
    if (steminaTimeCheck) SteminaTimeDisPlay.Raise(RefreshTimer(m_steminaRemainTime, PvpStamina));
}

bool TimeManager::HasRemainCoolTime(std::int64_t availableTick) {
    return availableTick - engine::Clock::Now() > 0;
}

// Leaves out the hours below one hour: 3599 gives "59:59", while 3725 gives 1 hour, 62 - 60 = 2
// minutes and 5 seconds, "01:02:05". The value must not be negative.
std::string TimeManager::MakeTimeFromSecond(int Now) {
    if (Now < 3600) return TwoDigits(Now / 60) + ":" + TwoDigits(Now % 60);
    const int hours = Now / 3600;
    return TwoDigits(hours) + ":" + TwoDigits(Now / 60 - hours * 60) + ":" + TwoDigits(Now % 60);
}

// The type picks the expiry to run and matters only once the deadline is reached. A part of a
// second is cut off, so the last text before the expiry can be "00:00".
std::string TimeManager::RefreshTimer(std::int64_t time, int type) {
    const std::int64_t remaining = time - engine::Clock::Now();
    if (remaining > 0)
        return MakeTimeFromSecond(static_cast<int>(remaining / engine::DateTime::TicksPerSecond));
    switch (type) {
        case Mission:
            missiontimechk = false;
            if (WorldMapUI::instance != nullptr && WorldMapUI::instance->missionicon != nullptr)
                WorldMapUI::instance->missionicon->SetActive(false);
            SecurityPlayerPrefs::SetLong("MissionTime", 0);
            SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
            break;
        case Package:
            packagetimechk = true;
            SecurityPlayerPrefs::SetLong("PackageTime", 0);
            break;
        case FreeCoin:
            FreeCoinExpired();
            break;
        case PvpStamina:
            SteminaExpired(time);
            break;
        case AdsStamina:
            // A timer that is not running has nothing to expire; the check keeps a late call from
            // writing the saved value again.
            if (!adsSteminaCheck) break;
            adsSteminaCheck = false;
            m_adsSteminatime = 0;
            SecurityPlayerPrefs::SetLong("adsSteminaTime", 0);
            break;
        default:
            break;
    }
    return {};
}

void TimeManager::FreeCoinExpired() {
    Debug::Log("ad cooltime End freecoinchk 1");
    // Tick refreshes this timer twice in a row; the flag lets only the first of the two calls
    // advance the reward.
    if (!isFreeCoinCoolTime) return;
    Debug::Log("ad cooltime End freecoinchk 2");
    if (RewardReady()) {
        // Listeners take precedence, and the world map is told directly only when there are none.
        if (!FreeCoinDisplay.empty()) {
            FreeCoinDisplay.Raise({});
        } else if (WorldMapUI::instance != nullptr) {
            WorldMapUI::instance->freecoindisplay();
        }
    }
    isFreeCoinCoolTime = false;
    m_freecointime = 0;
    SecurityPlayerPrefs::SetLong("FreeCoinTime", 0);
    if (GameData* progress = Progress()) {
        const auto rows = static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size());
        progress->FreeRewardnowindex += 1;
        // Wraps round the reward table: with 3 rows, index 2 goes to 3 and back to 0. An empty
        // table also gives 0.
        if (progress->FreeRewardnowindex >= rows) progress->FreeRewardnowindex = 0;
        SecurityPlayerPrefs::SetInt("FreeRewardnowindex", progress->FreeRewardnowindex);
    }
}

// Credits the refill that was due plus one for every full period since, so a long absence is made
// up in a single call.
void TimeManager::SteminaExpired(std::int64_t deadline) {
    if (!steminaTimeCheck) return;
    const std::int64_t now = engine::Clock::Now();
    if (GameData* progress = Progress()) {
        if (progress->PVPStemina <= StaminaMax - 1) {
            // Whole periods only: 2.5 periods after the deadline this gives 2, and the stamina
            // rises by 1 + 2 = 3, capped at StaminaMax.
            const std::int64_t periods =
                (now - deadline) / (StaminaRefillSeconds * engine::DateTime::TicksPerSecond);
            progress->PVPStemina = static_cast<int>(
                std::min<std::int64_t>(StaminaMax, progress->PVPStemina + 1 + periods));
            SecurityPlayerPrefs::SetInt("PVPStemina", progress->PVPStemina);
        }
        if (progress->PVPStemina == StaminaMax) steminaTimeCheck = false;
    }
    // The next period counts from now and not from the old deadline. It is stored even when the
    // stamina is full and the timer has just been stopped.
    m_steminaRemainTime = now + StaminaRefillSeconds * engine::DateTime::TicksPerSecond;
    SecurityPlayerPrefs::SetLong("SteminaTime", m_steminaRemainTime);
    if (WorldMapUI::instance != nullptr) WorldMapUI::instance->SteminaReFresh();
}

void TimeManager::SaveDeadline(std::string_view key, std::int64_t deadline) {
    SecurityPlayerPrefs::SetLong(key, deadline);
    SecurityPlayerPrefs::Save();
}

void TimeManager::SetFreeCoinTime(std::int64_t deadline) {
    m_freecointime = deadline;
    isFreeCoinCoolTime = true;
    SaveDeadline("FreeCoinTime", deadline);
}

void TimeManager::SetAdsSteminaTime(std::int64_t deadline) {
    m_adsSteminatime = deadline;
    adsSteminaCheck = true;
    // Starting the advert cooldown stops the ordinary stamina timer; SetSteminaTime turns it on
    // again.
    steminaTimeCheck = false;
    SaveDeadline("adsSteminaTime", deadline);
}

void TimeManager::SetSteminaTime(std::int64_t deadline) {
    m_steminaRemainTime = deadline;
    steminaTimeCheck = true;
    SaveDeadline("SteminaTime", deadline);
}

std::string TimeManager::StartFreeCoinCoolTime(std::int64_t deadline) {
    // The flag and deadline must be set first: a deadline already past then expires in the refresh
    // below, and the caller gets an empty text.
    SetFreeCoinTime(deadline);
    return RefreshTimer(deadline, FreeCoin);
}

void TimeManager::SubscribeSteminaTime(const engine::Component& owner, TextDisplay display) {
    SteminaTimeDisPlay.Add(owner, std::move(display));
}

void TimeManager::UnsubscribeSteminaTime(const engine::Component& owner) {
    SteminaTimeDisPlay.Remove(owner);
}

// Stores the moment exactly that many days ahead, not the next midnight.
void TimeManager::StoreDayFromNow(std::string_view key, int days) {
    const std::int64_t due = engine::Clock::Now() + days * kDayTicks;
    engine::PlayerPrefs::SetString(key, engine::DateTime::FromTicks(due).Format());
    engine::PlayerPrefs::Save();
}

// A missing or unreadable date counts as due, so a first start or a damaged entry does not block
// the offer. The deadline itself must lie in the past: at the exact tick the answer is still no.
bool TimeManager::IsDue(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return true;
    const std::optional<engine::DateTime> due =
        engine::DateTime::Parse(engine::PlayerPrefs::GetString(key));
    return !due || due->ToTicks() < engine::Clock::Now();
}

void TimeManager::DailySetting() {
    StoreDayFromNow("dailyRewardDate", 1);
}

bool TimeManager::DailyCheck() const {
    return IsDue("dailyRewardDate");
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
    const std::int64_t due = engine::Clock::Now() + kDayTicks;
    switch (type) {
        case 0:
            SecurityPlayerPrefs::SetLong("SuperSaleTime", due);
            break;
        case 1:
            SecurityPlayerPrefs::SetLong("MissionTime", due);
            break;
        case 2:
            // The package deadline is the one day the offer says.
            SecurityPlayerPrefs::SetLong("PackageTime", due);
            packagetimechk = false;
            break;
        default:
            // An unknown type leaves without writing or saving anything.
            return;
    }
    SecurityPlayerPrefs::Save();
}
