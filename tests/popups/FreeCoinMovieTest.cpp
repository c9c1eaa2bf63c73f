/*
 * Drives the free-coin button from a click to its reward and through the cool-down that follows.
 * Fake advert and popup ports record what the button asks for, and the advert's outcome is held
 * back until a test supplies it. The button, the timer service and the save data meet through
 * registered ports and shared instances, so SetUp puts these in place before building the button.
 * Time comes from a fake clock, which makes deadlines exact.
 */
#include <gtest/gtest.h>

#include <functional>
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
#include "engine/ui/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "popups/FreeCoinMovie.h"
#include "popups/TimeManager.h"
#include "shell/GameManager.h"

namespace {

using engine::DateTime;
// Deadlines are kept in ticks, so seconds are multiplied by this before they are added to Now().
constexpr std::int64_t kSecond = DateTime::TicksPerSecond;

// Showing an advert only stores its callback. The test then calls `pending` with true for a paid
// advert or false for a failed one.
struct PayingAdverts : test_support::IdleMapAdverts {
    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
    bool IsRewardReady() const override { return ready; }
    void ShowReward(const std::string& location, std::function<void(bool)> complete) override {
        shown.push_back(location);
        pending = std::move(complete);
    }
};

// Notes the index and opens nothing, so a test sees which popup was asked for without a hub.
struct RecordingPopups : test_support::IdlePopups {
    std::vector<int> pushed;
    void Popup_Push(int index) override { pushed.push_back(index); }
};

// The free-coin button on the timer service's fake clock, with the application root present
// only for the save data and the touch flag.
class FreeCoinMovieTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::SetSource(clock_);
        // The service is one shared instance; assigning a fresh one drops any cool-down and
        // listeners left by an earlier test.
        TimeManager::Instance() = TimeManager{};
        test_support::RegisterForTest<MapAdvertPort>(adverts_);
        test_support::RegisterForTest<PopupPort>(popups_);
        test_support::RegisterForTest<MapTimerPort>(TimeManager::Instance());
        root_ = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root_->m_isTouch = true;
        // The table is shared too, so its own rows are kept here and put back in TearDown.
        shippedRows_ = TableDataManager::Instance()->m_FreeRewardlist;
        // Row 0 cools down for 300 seconds and pays 150 gold; row 1 cools down for 600 seconds and
        // pays no gold.
        TableDataManager::Instance()->m_FreeRewardlist = {{0, 300, 0, 1, 150}, {1, 600, 1, 2, 1}};
        button_ = Build();
    }
    // The button goes first, while the timer service it listens to and the clock are still in
    // place.
    void TearDown() override {
        TableDataManager::Instance()->m_FreeRewardlist = shippedRows_;
        engine::GameObject::Destroy(&button_->gameObject());
        engine::GameObject::Destroy(&root_->gameObject());
        TimeManager::Instance() = TimeManager{};
        engine::Clock::SetSource(nullptr);
        EngineTest::TearDown();
    }
    // Gives the button just the children it works on. The animator needs both bool parameters
    // declared, since Animating reads them back by name.
    static FreeCoinMovie* Build() {
        engine::GameObject* object = engine::GameObject::Create("FreeCoin");
        auto* movie = object->AddComponent<FreeCoinMovie>();
        movie->freecoin = engine::UITools::AddChild(*object, "freecoin");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"IDLE_ANI", engine::AnimatorParameterType::Bool, 0},
                                  {"IDLE_STOP", engine::AnimatorParameterType::Bool, 0}};
        controller->states = {{"Idle", 1, true, 1, {}, {}}};
        movie->freecoin->AddComponent<engine::Animator>()->SetController(controller);
        movie->freecointime = engine::UITools::AddLabel(*object, "freecointime", "", 20, 1);
        movie->freecoineffect = engine::UITools::AddChild(*object, "freecoineffect");
        return movie;
    }
    // Three signs must agree: the idle flag is set, the stop flag is not, and the effect object is
    // on.
    bool Animating() const {
        auto* animator = button_->freecoin->GetComponent<engine::Animator>();
        return animator->GetBool("IDLE_ANI") && !animator->GetBool("IDLE_STOP") &&
               button_->freecoineffect->activeSelf();
    }
    static std::int64_t Now() { return engine::Clock::Now(); }

    // The deadline checks compare for equality, which relies on this clock standing still until a
    // test advances it.
    std::shared_ptr<engine::FakeClock> clock_ = std::make_shared<engine::FakeClock>(
        DateTime{2027, 3, 1, 8, 0, 0}.ToTicks(), 9 * DateTime::TicksPerHour);
    PayingAdverts adverts_;
    RecordingPopups popups_;
    GameManager* root_ = nullptr;
    FreeCoinMovie* button_ = nullptr;
    std::vector<FreeReward> shippedRows_;
};

struct RewardCase {
    int row;
    int goldAdded;
    int coolSeconds;
};

TEST_F(FreeCoinMovieTest, APaidAdvertGrantsTheRowAndStartsItsCoolDown) {
    const RewardCase cases[] = {{0, 150, 300}, {1, 0, 600}};  // gold row, booster row
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.row);
        // The cool-down started by the first row would keep the second row's click from showing an
        // advert.
        TimeManager::Instance() = TimeManager{};
        popups_.pushed.clear();
        root_->m_GameData.FreeRewardnowindex = c.row;
        root_->m_GameData.MyGold = 1000;
        root_->m_adsRewardchk = false;
        button_->freecoindisplay();

        button_->freecoinclick();
        ASSERT_TRUE(adverts_.pending);
        EXPECT_EQ(adverts_.shown.back(), "freecoin");
        adverts_.pending(true);

        // For row 0 this is now plus 300 times TicksPerSecond. The service, the save data and the
        // label all have to agree with it.
        const std::int64_t deadline = Now() + c.coolSeconds * kSecond;
        EXPECT_TRUE(TimeManager::Instance().isFreeCoinCoolTime);
        EXPECT_EQ(TimeManager::Instance().m_freecointime, deadline);
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), deadline);
        EXPECT_EQ(button_->freecointime->text(), TimeManager::MakeTimeFromSecond(c.coolSeconds));
        EXPECT_TRUE(button_->freecointime->gameObject().activeSelf());
        EXPECT_FALSE(Animating());
        // The booster row must leave the gold at 1000; only the gold row raises it, to 1150.
        EXPECT_EQ(root_->m_GameData.MyGold, 1000 + c.goldAdded);
        // Popup 0 shows what was granted.
        EXPECT_TRUE(root_->m_adsRewardchk);
        EXPECT_EQ(popups_.pushed, std::vector<int>{FreeCoinMovie::DailyRewardPop});
    }
}

TEST_F(FreeCoinMovieTest, AFailedAdvertChangesNothing) {
    root_->m_GameData.MyGold = 1000;
    button_->freecoinclick();
    ASSERT_TRUE(adverts_.pending);
    // A false outcome must start no cool-down, pay nothing and open no popup, so the button stays
    // ready for another try.
    adverts_.pending(false);
    EXPECT_FALSE(TimeManager::Instance().isFreeCoinCoolTime);
    EXPECT_EQ(root_->m_GameData.MyGold, 1000);
    EXPECT_TRUE(popups_.pushed.empty());
}

TEST_F(FreeCoinMovieTest, NoAdvertIsShownWhileTouchIsLockedOrTheCoolDownRuns) {
    // Each pair has just one reason to refuse: touch is locked with no cool-down, then touch is
    // free while the cool-down runs.
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};  // touch, cooling
    for (const auto& [touch, cooling] : cases) {
        root_->m_isTouch = touch;
        TimeManager::Instance().isFreeCoinCoolTime = cooling;
        button_->freecoinclick();
    }
    EXPECT_TRUE(adverts_.shown.empty());
}

TEST_F(FreeCoinMovieTest, WhileEnabledTheButtonTakesTheCountdownAndItsEnd) {
    TimeManager& timers = TimeManager::Instance();
    timers.SetFreeCoinTime(Now() + 2 * kSecond);
    timers.Tick();
    EXPECT_EQ(button_->freecointime->text(), "00:02");

    // Moves the clock exactly onto the deadline, so the cool-down has to end at zero seconds left
    // and not one tick later.
    clock_->AdvanceSeconds(2);
    timers.Tick();
    EXPECT_FALSE(timers.isFreeCoinCoolTime);
    EXPECT_TRUE(Animating());

    // Hidden, the button still hears the countdown but no longer the end.
    button_->gameObject().SetActive(false);
    EXPECT_TRUE(timers.FreeCoinDisplay.empty());
    timers.SetFreeCoinTime(Now() + 5 * kSecond);
    // The label changes to the new countdown although the button is inactive, so it can be read
    // before the button is shown again.
    timers.Tick();
    EXPECT_EQ(button_->freecointime->text(), "00:05");
}

}  // namespace
