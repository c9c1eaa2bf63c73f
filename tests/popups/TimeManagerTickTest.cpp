/*
 * Checks the timer service itself on a fake clock: how it formats and expires countdowns, what it
 * saves and reloads, and when its day checks come due. Deadlines are absolute local ticks, and a
 * deadline equal to the current tick has already passed. Setters save at once, Init loads the
 * saved values and ticks, and Tick sends text to the displays and handles expiry. Tests that touch
 * player progress call WithRoot first, while the others run without an application root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "TestPorts.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "popups/TimeManager.h"
#include "shell/GameManager.h"

namespace {

using engine::DateTime;
constexpr std::int64_t kSecond = DateTime::TicksPerSecond;

// A screen that shows a countdown.
struct Screen : engine::Behaviour {};

struct ReadyAdverts : test_support::IdleMapAdverts {
    bool ready = false;
    bool IsRewardReady() const override { return ready; }
};

// The timer service on a fake clock, with the application root present only for the save
// data (its start-up never runs: no frame is stepped while it lives).
class TimeManagerTickTest : public shell_test::EngineTest {
protected:
    // The service is one shared instance, so it is replaced with a new one here and again in
    // TearDown. Otherwise flags and displays from one test would carry into the next.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::SetSource(clock_);
        TimeManager::Instance() = TimeManager{};
        test_support::RegisterForTest<MapAdvertPort>(adverts_);
    }
    void TearDown() override {
        // Just some tests create the root, hence the null check. It is destroyed while the fake
        // clock is still installed.
        if (root_ != nullptr) engine::GameObject::Destroy(&root_->gameObject());
        TimeManager::Instance() = TimeManager{};
        engine::Clock::SetSource(nullptr);
        EngineTest::TearDown();
    }
    // The returned reference points into the root component, so it is valid until TearDown
    // destroys that object.
    GameData& WithRoot() {
        root_ = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        return root_->m_GameData;
    }
    static std::int64_t Now() { return engine::Clock::Now(); }
    static TimeManager& Timers() { return TimeManager::Instance(); }

    std::shared_ptr<engine::FakeClock> clock_ = std::make_shared<engine::FakeClock>(
        DateTime{2027, 3, 1, 8, 0, 0}.ToTicks(), 9 * DateTime::TicksPerHour);
    ReadyAdverts adverts_;
    GameManager* root_ = nullptr;
};

TEST_F(TimeManagerTickTest, CountdownTextsSwitchToHoursAtOneHour) {
    // Hours appear from 3600 seconds on and do not roll over into days: 90061 is 25 hours, 1
    // minute and 1 second.
    const std::pair<int, const char*> cases[] = {
        {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeManager::MakeTimeFromSecond(seconds), text);
}

TEST_F(TimeManagerTickTest, ADeadlineAtTheCurrentTickHasPassed) {
    EXPECT_FALSE(TimeManager::HasRemainCoolTime(Now()));
    EXPECT_TRUE(TimeManager::HasRemainCoolTime(Now() + 1));
    // The five extra ticks are less than a second and are dropped, so the text is 01:30.
    EXPECT_EQ(Timers().RefreshTimer(Now() + 90 * kSecond + 5, TimeManager::Package), "01:30");
}

// Stamina before the expiry, how many seconds ago the deadline passed, the stamina expected, and
// whether refilling goes on.
struct StaminaCase {
    int stamina;
    int passedSeconds;
    int expected;
    bool stillRefilling;
};

TEST_F(TimeManagerTickTest, StaminaExpiryAddsThePointsOfTheElapsedPeriodsUpToFive) {
    // Ten seconds late gives one point, 3 to 4. At 650 seconds two further periods of 300 have
    // gone by, enough to reach the cap of five. A player already at five gains nothing.
    const StaminaCase cases[] = {{3, 10, 4, true}, {3, 650, 5, false}, {5, 10, 5, false}};
    GameData& progress = WithRoot();
    for (const StaminaCase& c : cases) {
        SCOPED_TRACE(c.passedSeconds);
        progress.PVPStemina = c.stamina;
        // The flag is set again for each case because reaching five clears it.
        Timers().steminaTimeCheck = true;
        Timers().RefreshTimer(Now() - c.passedSeconds * kSecond, TimeManager::PvpStamina);
        EXPECT_EQ(progress.PVPStemina, c.expected);
        EXPECT_EQ(Timers().steminaTimeCheck, c.stillRefilling);
        // The new deadline counts from now, not from the missed one, and it is written even when
        // stamina is full.
        EXPECT_EQ(Timers().m_steminaRemainTime, Now() + 300 * kSecond);
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("SteminaTime", 0), Now() + 300 * kSecond);
    }
}

TEST_F(TimeManagerTickTest, AFirstRunHasEveryDayCheckDueAndRefillsStamina) {
    GameData& progress = WithRoot();
    progress.PVPStemina = 3;
    // Nothing has been saved yet, and a missing date counts as due.
    EXPECT_TRUE(Timers().DailyCheck());
    EXPECT_TRUE(Timers().AddFreeCheck());
    EXPECT_TRUE(Timers().MissionDayChk());
    EXPECT_TRUE(Timers().SuperSaleDayChk());
    Timers().Init();
    EXPECT_FALSE(Timers().missiontimechk);
    EXPECT_FALSE(Timers().isFreeCoinCoolTime);
    EXPECT_FALSE(Timers().adsSteminaCheck);
    // Unlike the three flags above, this one is on when nothing has been saved.
    EXPECT_TRUE(Timers().packagetimechk);
    // The stamina deadline loads as now, so the tick that Init runs at once adds a point.
    EXPECT_EQ(progress.PVPStemina, 4);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("PVPStemina", 0), 4);
}

TEST_F(TimeManagerTickTest, SavedCoolDownsComeBackWhetherOrNotAnAdvertIsReady) {
    // These are stored before Init because Init is what reads them back.
    SecurityPlayerPrefs::SetLong("FreeCoinTime", Now() + 120 * kSecond);
    SecurityPlayerPrefs::SetLong("adsSteminaTime", Now() + 600 * kSecond);
    adverts_.ready = false;
    Timers().Init();
    EXPECT_TRUE(Timers().isFreeCoinCoolTime);
    EXPECT_TRUE(Timers().adsSteminaCheck);
    EXPECT_EQ(Timers().m_freecointime, Now() + 120 * kSecond);
}

TEST_F(TimeManagerTickTest, DeadlinesSetFromOutsideAreSavedAtOnce) {
    // No Tick follows these calls, so the values found in the store were written by the setters
    // themselves.
    Timers().SetAdsSteminaTime(Now() + 900 * kSecond);
    Timers().SetSteminaTime(Now() + 300 * kSecond);
    Timers().SetFreeCoinTime(Now() + 60 * kSecond);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("adsSteminaTime", 0), Now() + 900 * kSecond);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("SteminaTime", 0), Now() + 300 * kSecond);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), Now() + 60 * kSecond);
    EXPECT_TRUE(Timers().adsSteminaCheck);
    EXPECT_TRUE(Timers().steminaTimeCheck);
    EXPECT_TRUE(Timers().isFreeCoinCoolTime);
}

TEST_F(TimeManagerTickTest, TheFreeCoinCoolDownEndsOnceAndAdvancesTheRewardRow) {
    GameData& progress = WithRoot();
    // Three rows make index 2 the last, so the advance on expiry has to wrap.
    TableDataManager::Instance()->m_FreeRewardlist = std::vector<FreeReward>(3);
    progress.FreeRewardnowindex = 2;
    Timers().SetFreeCoinTime(Now() + 2 * kSecond);
    std::vector<std::string> texts;
    engine::GameObject* owner = engine::GameObject::Create("FreeCoinMovie");
    auto* screen = owner->AddComponent<Screen>();
    Timers().FreeCoinTimeDisplay.Add(*screen,
                                     [&texts](const std::string& t) { texts.push_back(t); });

    Timers().Tick();
    clock_->AdvanceSeconds(2);
    Timers().Tick();
    // The first tick shows two seconds left. After the clock moves two seconds the deadline equals
    // now, which counts as passed, and the display gets an empty text.
    EXPECT_EQ(texts, (std::vector<std::string>{"00:02", ""}));
    EXPECT_FALSE(Timers().isFreeCoinCoolTime);
    // Three refreshes in the tick, one expiry: the row wraps from 2 to 0 once.
    EXPECT_EQ(progress.FreeRewardnowindex, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("FreeRewardnowindex", -1), 0);
    // The fallback of -1 shows that zero was really stored, so the finished cool-down does not
    // return on the next Init.
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", -1), 0);
    engine::GameObject::Destroy(owner);
}

TEST_F(TimeManagerTickTest, ACountdownDisplayGoesWithItsOwner) {
    std::vector<std::string> texts;
    engine::GameObject* owner = engine::GameObject::Create("PvpScreen");
    auto* screen = owner->AddComponent<Screen>();
    Timers().SubscribeSteminaTime(*screen, [&texts](const std::string& t) { texts.push_back(t); });
    Timers().SetSteminaTime(Now() + 30 * kSecond);
    Timers().Tick();
    ASSERT_EQ(texts.size(), 1u);
    engine::GameObject::Destroy(owner);
    // The destroyed owner gets a frame to go away before the next tick. Stepping one is allowed
    // here because this test creates no application root.
    Frames(1);
    Timers().Tick();
    EXPECT_EQ(texts.size(), 1u);
    // The entry is removed from the list, not just skipped, so closed screens do not pile up in
    // it.
    EXPECT_TRUE(Timers().SteminaTimeDisPlay.empty());
}

// The lambdas capture nothing, so they convert to plain function pointers and look the service up
// on each call.
struct PlainDay {
    const char* key;
    bool (*due)();
};

TEST_F(TimeManagerTickTest, DayChecksReadTheirPlainDates) {
    const PlainDay checks[] = {
        {"dailyRewardDate", [] { return TimeManager::Instance().DailyCheck(); }},
        {"AddFreeDate", [] { return TimeManager::Instance().AddFreeCheck(); }},
        {"SuperSaleDay", [] { return TimeManager::Instance().SuperSaleDayChk(); }},
        {"MissionDay", [] { return TimeManager::Instance().MissionDayChk(); }},
    };
    // One minute on either side of now is enough, because the checks compare full date and time
    // and not just the day.
    const std::string later = DateTime::FromTicks(Now() + 60 * kSecond).Format();
    const std::string earlier = DateTime::FromTicks(Now() - 60 * kSecond).Format();
    for (const PlainDay& c : checks) {
        SCOPED_TRACE(c.key);
        engine::PlayerPrefs::SetString(c.key, "not a date");
        EXPECT_TRUE(c.due());
        engine::PlayerPrefs::SetString(c.key, later);
        EXPECT_FALSE(c.due());
        engine::PlayerPrefs::SetString(c.key, earlier);
        EXPECT_TRUE(c.due());
    }
    // The stored date is when the next daily reward comes due, one day ahead in local time, and
    // not the day it was claimed.
    Timers().DailySetting();
    EXPECT_EQ(engine::PlayerPrefs::GetString("dailyRewardDate"),
              DateTime::FromTicks(Now() + DateTime::TicksPerDay).Format());
}

}  // namespace
