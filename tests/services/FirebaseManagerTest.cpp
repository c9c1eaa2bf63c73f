/*
 * Fires events through the FirebaseManager singleton and reads back the JSON lines they leave in
 * the analytics log. Most tests compare the whole list of lines, so a missing, extra or reordered
 * event fails as surely as a wrong name. The fixtures replace the engine clock with a fake one,
 * which makes the time in each line predictable. PlaySessionTest adds a game root and sends it
 * application pause messages to measure play sessions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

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
        engine::Clock::SetSource(clock);
        // Connects the services to the shell, so that what GameManager reports in the later tests
        // reaches analytics and attribution.
        RegisterServicesWithShell();
    }
    void TearDown() override {
        // The clock source is static and would otherwise carry this fixture's fake time into later
        // tests.
        engine::Clock::SetSource(nullptr);
        ServicesTest::TearDown();
    }
    // The line of one event with one parameter, written at the fake clock's time.
    json Event(const char* name, const std::string& param, const json& value) const {
        // The JSON kind of the expected value picks the type tag: "begin" gives string, 5400 gives
        // int and 61.5 gives double. A whole number expected as a double has to be written with a
        // decimal point.
        const char* type = value.is_string()           ? "string"
                           : value.is_number_integer() ? "int"
                                                       : "double";
        // The time is read when this helper runs, so build the expected line before advancing the
        // clock again.
        return json{
            {"name", name},
            {"params", json::array({{{"name", param}, {"type", type}, {"value", value}}})},
            {"time",
             engine::DateTime::FromTicks(clock->UtcNow()).Format("yyyy-MM-ddTHH:mm:ss.fffZ")}};
    }

    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime{2026, 3, 1, 10}.ToTicks());
};

TEST_F(AnalyticsTest, EventsAreNamedAndFiledByParameterKindAndStage) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    using E = FB_EVENT_NAME;
    using P = FB_EVENT_PARAM_NAME;
    // Behavior is filed under the stage alone: stage 7 gives the parameter name stage_00007, with
    // the text as its value.
    analytics.logEvent(E::STAGE, P::behavior, "begin", 7);
    // With -1 as the stage the parameter keeps its plain name.
    analytics.logEvent(E::AD, P::location, "100CoinAD", -1);
    // Here the stage goes into the value instead: "load" becomes "loadstage_00123" and the
    // parameter name stays user.
    analytics.logEvent(E::STAGE_LEVEL, P::user, "load", 123);
    // For score and useitem the stage goes in front of the parameter name, so 5400 at stage 12 is
    // filed as stage_00012_score.
    analytics.logEvent(E::STAGE, P::score, 5400, 12);
    analytics.logEvent(E::STAGE, P::useitem, 2, 10000);
    analytics.logEvent(E::STAGE, P::location, 3, 12);  // not a stage value: no category
    analytics.logEvent(E::PLAY_TIME, P::user, 61.5, -1);
    analytics.logEvent(E::PLAY_TIME, P::user, 2.5f, -1);  // a float goes out as a double

    const std::vector<json> expected{
        Event("STAGE", "stage_00007", "begin"),
        Event("AD", "location", "100CoinAD"),
        Event("STAGE_LEVEL", "user", "loadstage_00123"),
        Event("STAGE", "stage_00012_score", 5400),
        Event("STAGE", "stage_10000_useitem", 2),
        Event("STAGE", "location", 3),
        Event("PLAY_TIME", "user", 61.5),
        Event("PLAY_TIME", "user", 2.5),
    };
    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(AnalyticsTest, StageCategoriesAreZeroFilledToFiveDigits) {
    // The edge lies between 9999, the last value that still needs a zero, and 10000, the first
    // that fills the five digits by itself.
    const std::pair<int, const char*> cases[] = {
        {7, "stage_00007"},     {12, "stage_00012"},   {123, "stage_00123"},
        {1234, "stage_01234"},  {9999, "stage_09999"}, {10000, "stage_10000"},
        {12345, "stage_12345"},
    };
    for (const auto& [stage, category] : cases) {
        EXPECT_EQ(FirebaseManager::GetCategoryStage(stage), category) << stage;
    }
}

TEST_F(AnalyticsTest, AParameterListKeepsItsOrderAndTypes) {
    // The names b, a, c are not in alphabetical order, so a list that got sorted on its way out
    // would fail the comparison.
    FirebaseManager::logEventWithParameters(
        "ad_impression", {{"b", std::string("x")}, {"a", std::int64_t{3}}, {"c", 0.25}});
    // If nothing was written, at(0) throws and fails the test instead of reading past the end.
    const json line = AnalyticsLines().at(0);
    const json expected = json::array({{{"name", "b"}, {"type", "string"}, {"value", "x"}},
                                       {{"name", "a"}, {"type", "int"}, {"value", 3}},
                                       {{"name", "c"}, {"type", "double"}, {"value", 0.25}}});
    EXPECT_EQ(line["name"], "ad_impression");
    EXPECT_EQ(line["params"], expected);
}

TEST_F(AnalyticsTest, CheatModeMarksEventsAsTests) {
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The mark goes on the event name only, giving STAGE_test; the stage category and the value
    // stay as in normal play.
    root->isCheatModeOn = true;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior,
                                         "clear", 3);
    const std::vector<json> expected{Event("STAGE_test", "stage_00003", "clear")};
    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(AnalyticsTest, TheThirdPlayDayReachesAnalyticsAndAttribution) {
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Two days must send nothing, which proves that the lines below come from the count of three.
    root->m_GameData.RetentionCount = 2;
    root->CheckRetentionCount();
    EXPECT_TRUE(AnalyticsLines().empty());

    root->m_GameData.RetentionCount = 3;
    root->CheckRetentionCount();
    // The attribution line lands in the same log after the event, so the order of the two reports
    // is checked too. The empty parameter value is still written, as a string.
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
        // Nothing answers there, so the network time falls back to the (fake) device clock.
        NetworkTime::Configure(
            {.host = "127.0.0.1", .port = 9, .receiveTimeout = std::chrono::milliseconds(200)});
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        // These settings are static as well; default ones replace the unanswered local address
        // before the next test.
        NetworkTime::Configure({});
        AnalyticsTest::TearDown();
    }
    GameManager* root = nullptr;
};

TEST_F(PlaySessionTest, GoingToTheBackgroundSendsThePlayTimeByUserKind) {
    device.online = true;
    // This flag picks the parameter name: newuser while it is set, user once it is cleared.
    root->m_GameData.GamePlayFirst = true;
    // A pause message of false is the return to the foreground, and it starts the measured
    // session.
    engine::Engine::BroadcastApplicationPause(false);
    clock->Advance(90 * engine::DateTime::TicksPerSecond +
                   500 * engine::DateTime::TicksPerMillisecond);
    engine::Engine::BroadcastApplicationPause(true);
    std::vector<json> expected{Event("PLAY_TIME", "newuser", 90.5)};

    root->m_GameData.GamePlayFirst = false;
    // No resume comes in between, so the second pause measures from the first start: 90.5 plus 10
    // gives 100.5 seconds.
    clock->Advance(10 * engine::DateTime::TicksPerSecond);
    engine::Engine::BroadcastApplicationPause(true);  // the start stays recorded
    expected.push_back(Event("PLAY_TIME", "user", 100.5));

    EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(PlaySessionTest, OfflineSessionsAreNotMeasured) {
    // Set before the resume, because being offline at that moment keeps the session from starting;
    // the later pause then has nothing to send.
    device.online = false;
    engine::Engine::BroadcastApplicationPause(false);
    clock->Advance(30 * engine::DateTime::TicksPerSecond);
    engine::Engine::BroadcastApplicationPause(true);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_FALSE(FirebaseManager::Instance().is_start_session_check);
}

}  // namespace
