#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "ServicesTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/Attribution.h"
#include "services/FirebaseManager.h"
#include "services/ServicesShell.h"
#include "shell/GameManager.h"
#include "shell/NetworkTime.h"
#include "shell/ports/ShellPorts.h"

namespace {

using nlohmann::json;

class AnalyticsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterServicesWithShell();
    }
    void TearDown() override { ServicesTest::TearDown(); }
    static json Event(const char* name, const std::string& param, const json& value) {
        return json{{"event", name}, {"param", param}, {"value", value}};
    }
};

TEST_F(AnalyticsTest, EventsAreNamedAndFiledByParameterKindAndStage) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    using E = FB_EVENT_NAME;
    using P = FB_EVENT_PARAM_NAME;
    analytics.logEvent(E::STAGE, P::behavior, "begin", 7);
    analytics.logEvent(E::AD, P::location, "100CoinAD", -1);
    analytics.logEvent(E::STAGE_LEVEL, P::user, "load", 123);
    analytics.logEvent(E::STAGE, P::score, 5400, 12);
    analytics.logEvent(E::STAGE, P::useitem, 2, 10000);
    analytics.logEvent(E::STAGE, P::location, 3, 12);  // not a stage value: no category
    analytics.logEvent(E::PLAY_TIME, P::user, 61.5, -1);

    const std::vector<json> expected{
        Event("STAGE", "stage_00007", "begin"),
        Event("AD", "location", "100CoinAD"),
        Event("STAGE_LEVEL", "user", "loadstage_00123"),
        Event("STAGE", "stage_00012_score", 5400),
        Event("STAGE", "stage_10000_useitem", 2),
        Event("STAGE", "location", 3),
        Event("PLAY_TIME", "user", 61.5),
    };
    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(AnalyticsTest, CheatModeMarksEventsAsTests) {
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->isCheatModeOn = true;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior,
                                         "clear", 3);
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(AnalyticsLines()[0]["event"], "STAGE_test");
}

TEST_F(AnalyticsTest, TheThirdPlayDayReachesAnalyticsAndAttribution) {
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->m_GameData.RetentionCount = 2;
    root->CheckRetentionCount();
    EXPECT_TRUE(AnalyticsLines().empty());

    root->m_GameData.RetentionCount = 3;
    root->CheckRetentionCount();
    const std::vector<json> expected{
        Event("retention_d3", "user", ""),
        json{{"attribution", Attribution::settings().retentionDay3Token}},
    };
    EXPECT_EQ(AnalyticsLines(), expected);
}

class PlaySessionTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        engine::Clock::SetSource(clock);
        // Nothing answers there, so the network time falls back to the (fake) device clock.
        NetworkTime::Configure(
            {.host = "127.0.0.1", .port = 9, .receiveTimeout = std::chrono::milliseconds(200)});
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        NetworkTime::Configure({});
        engine::Clock::SetSource(nullptr);
        AnalyticsTest::TearDown();
    }
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime{2026, 3, 1, 10}.ToTicks());
    GameManager* root = nullptr;
};

TEST_F(PlaySessionTest, GoingToTheBackgroundSendsThePlayTimeByUserKind) {
    device.online = true;
    root->m_GameData.GamePlayFirst = true;
    engine::Engine::BroadcastApplicationPause(false);
    clock->Advance(90 * engine::DateTime::TicksPerSecond +
                   500 * engine::DateTime::TicksPerMillisecond);
    engine::Engine::BroadcastApplicationPause(true);

    root->m_GameData.GamePlayFirst = false;
    clock->Advance(10 * engine::DateTime::TicksPerSecond);
    engine::Engine::BroadcastApplicationPause(true);  // the start stays recorded

    const std::vector<json> expected{Event("PLAY_TIME", "newuser", 90.5),
                                     Event("PLAY_TIME", "user", 100.5)};
    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(PlaySessionTest, OfflineSessionsAreNotMeasured) {
    device.online = false;
    engine::Engine::BroadcastApplicationPause(false);
    clock->Advance(30 * engine::DateTime::TicksPerSecond);
    engine::Engine::BroadcastApplicationPause(true);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_FALSE(FirebaseManager::Instance().is_start_session_check);
}

}  // namespace
