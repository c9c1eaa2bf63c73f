/*
 * Takes the advert facade, its backend and a simulated network through whole advert lifecycles on
 * a frame-stepped clock. The fixture puts the three on one object and replaces the reward routes
 * and the world map with test doubles. A test typically waits for a load, shows an advert, lets it
 * run or closes it, and then checks who was told: the stored completion, the routes, the flags on
 * GameManager or the analytics log. Completions append to one shared list, so comparing the whole
 * list also catches a second call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "TestPorts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/AdManager.h"
#include "services/AdRewardRoutes.h"
#include "services/AppLovinManager.h"
#include "services/LocalAdNetwork.h"
#include "shell/GameManager.h"

namespace {

using nlohmann::json;
using Mode = LocalAdNetwork::Mode;

// Records where rewards and notices went.
struct RecordingRoutes : AdRewardRoutes {
    void ContinueStage(int addMoves) override { continues.push_back(addMoves); }
    bool IsShopOpen() override { return shopOpen; }
    void FreeCoinReward(bool inShop) override { freeCoins.push_back(inShop); }
    // Keeps both callbacks so that a test can press either button of the notice later.
    void ShowNotice(const std::string& text, std::function<void()> ok,
                    std::function<void()> cancel) override {
        notices.push_back(text);
        noticeOk = std::move(ok);
        noticeCancel = std::move(cancel);
    }
    std::vector<int> continues;
    std::vector<bool> freeCoins;
    std::vector<std::string> notices;
    std::function<void()> noticeOk;
    std::function<void()> noticeCancel;
    bool shopOpen = false;
};

struct StageProgress : test_support::IdleWorldMap {
    int TotalnowStage() override { return furthest; }
    int furthest = 0;
};

// A network whose interstitial cannot be shown.
struct BrokenInterstitialNetwork : LocalAdNetwork {
    // Fails inside the show call itself, after a load that went through as usual.
    void ShowInterstitial(const std::string&) override { throw std::runtime_error("no surface"); }
};

// Simulated seconds for a load and for a rewarded advert to run. Tests stop 0.1 s short of these
// or go 0.1 s beyond them to pin down when something happens.
constexpr float kLoad = 1.0f;
constexpr float kShow = 5.0f;

class AdvertTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        test_support::RegisterForTest<AdRewardRoutes>(routes);
        test_support::RegisterForTest<WorldMapPort>(progress);
        // The root's start-up is not part of these tests; it is only the holder of the flags.
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->SetEnabled(false);
    }

    // Wires the chain and starts it. The network needs its settings, and the backend its SDK,
    // before Init(), because loading goes ahead without any further call: in Fill mode adverts are
    // ready about kLoad later. A test that needs another network passes its type.
    template <class Network = LocalAdNetwork>
    void Build(Mode mode) {
        engine::GameObject* object = engine::GameObject::Create("Adverts");
        facade = object->AddComponent<AdManager>();
        network = object->AddComponent<Network>();
        network->settings = {
            .mode = mode, .loadSeconds = kLoad, .showSeconds = kShow, .revenue = 0.002};
        backend = object->AddComponent<AppLovinManager>();
        backend->SetSdk(network);
        facade->m_Backend = backend;
        backend->Init();
    }

    // Steps whole frames at 60 to the second. Adding 0.5 rounds to the nearest frame, so 0.9 s
    // gives 54 even when the product comes out slightly below.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A rewarded advert shown with a completion that records its results.
    bool ShowRewarded() {
        // The null second argument is the callback for the not-ready notice. results records the
        // completion's answers: true for a reward, false for a failure.
        return facade->Ad_Show([this](bool ok) { results.push_back(ok); }, nullptr,
                               FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "freecoin");
    }

    static std::vector<json> Impressions() {
        std::vector<json> found;
        for (const json& line : AnalyticsLines()) {
            // contains() has to come first, since operator[] on a const json object must not be
            // given a missing key.
            if (line.contains("name") && line["name"] == "ad_impression") found.push_back(line);
        }
        return found;
    }

    RecordingRoutes routes;
    StageProgress progress;
    GameManager* root = nullptr;
    AdManager* facade = nullptr;
    LocalAdNetwork* network = nullptr;
    AppLovinManager* backend = nullptr;
    std::vector<bool> results;
};

// At 0.9 s the show is refused, a notice opens in place of the advert and the completion is
// dropped: after a further kLoad both kinds are ready and results is still empty.
TEST_F(AdvertTest, BeforeTheLoadEndsTheNoticeOpensAndNothingIsKept) {
    Build(Mode::Fill);
    Seconds(kLoad - 0.1f);
    std::vector<bool> notice;
    EXPECT_FALSE(facade->Ad_Show([this](bool ok) { results.push_back(ok); },
                                 [&notice](bool ok) { notice.push_back(ok); }, FB_EVENT_NAME::AD,
                                 FB_EVENT_PARAM_NAME::location, "hottime"));
    EXPECT_FALSE(facade->IsAdPlaying);
    ASSERT_EQ(routes.notices.size(), 1u);
    // OK and Cancel reach the caller's notice callback as true and false. The size check above
    // protects these calls, since invoking an empty std::function throws.
    routes.noticeOk();
    routes.noticeCancel();
    EXPECT_EQ(notice, (std::vector<bool>{true, false}));
    EXPECT_EQ(network->screen(), nullptr);

    Seconds(kLoad);
    EXPECT_TRUE(facade->isADTypeReady(AdBase::ADType::Reward));
    EXPECT_TRUE(facade->isADTypeReady(AdBase::ADType::Intertitial));
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertTest, AWatchedAdvertPaysOutOnceAndLoadsTheNext) {
    Build(Mode::Fill);
    Seconds(kLoad + 0.1f);
    ASSERT_TRUE(ShowRewarded());
    EXPECT_TRUE(facade->IsAdPlaying);
    EXPECT_TRUE(root->freemovechk);
    EXPECT_EQ(AdBase::RewardADLocation, "freecoin");
    ASSERT_NE(network->screen(), nullptr);
    // The advert on screen is used up, so Reward is not ready again until another has loaded.
    EXPECT_FALSE(facade->isADTypeReady(AdBase::ADType::Reward));

    // No reward at 4.9 s, one at 5.1 s. It arrives before the advert is closed, and IsAdPlaying
    // ends with the reward rather than with the close.
    Seconds(kShow - 0.1f);
    EXPECT_TRUE(results.empty());
    Seconds(0.2f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(facade->IsAdPlaying);

    network->CloseAdvert();
    Seconds(kLoad + 0.1f);
    EXPECT_TRUE(facade->isADTypeReady(AdBase::ADType::Reward));
    EXPECT_EQ(results, std::vector<bool>{true});

    // The paid impression, in the mediation platform's six parameters.
    const json params = json::array({
        {{"name", "ad_platform"}, {"type", "string"}, {"value", AppLovinManager::PlatformName}},
        {{"name", "ad_source"}, {"type", "string"}, {"value", "LocalNetwork"}},
        {{"name", "ad_unit_name"}, {"type", "string"}, {"value", backend->rewardedAdUnitId}},
        {{"name", "ad_format"}, {"type", "string"}, {"value", "REWARDED"}},
        {{"name", "value"}, {"type", "double"}, {"value", network->settings.revenue}},
        {{"name", "currency"}, {"type", "string"}, {"value", "USD"}},
    });
    const std::vector<json> impressions = Impressions();
    ASSERT_EQ(impressions.size(), 1u);
    // JSON arrays compare element by element, so the order of the six parameters counts as well as
    // their content.
    EXPECT_EQ(impressions[0]["params"], params);
}

TEST_F(AdvertTest, RewardsWithoutAWaitingCompletionGoToTheContinueOrTheFreeCoins) {
    Build(Mode::Fill);
    // Watches one advert from load to close. A failed ASSERT in here leaves the lambda, not the
    // test.
    const auto watch = [this](bool withCompletion) {
        Seconds(kLoad + 0.1f);
        ASSERT_TRUE(facade->Ad_Show(
            withCompletion ? std::function<void(bool)>([this](bool ok) { results.push_back(ok); })
                           : nullptr,
            nullptr, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "continue"));
        Seconds(kShow + 0.1f);
        network->CloseAdvert();
    };
    // The continue popup's advert continues the stage even with a completion stored.
    root->gamecontinuefree = true;
    watch(true);
    // gamecontinuefree wins over the stored completion: the stage gets 3 moves, the flag is
    // cleared and results stays empty.
    EXPECT_EQ(routes.continues, std::vector<int>{3});
    EXPECT_FALSE(root->gamecontinuefree);
    EXPECT_TRUE(results.empty());

    // Set once for two adverts. Both pay free coins, the first with the shop closed and the second
    // with it open, hence false and then true.
    root->m_adsRewardchk = true;
    watch(false);
    routes.shopOpen = true;
    watch(false);
    EXPECT_EQ(routes.freeCoins, (std::vector<bool>{false, true}));
    EXPECT_FALSE(root->m_adsRewardchk);
}

TEST_F(AdvertTest, ClosingBeforeTheRewardReportsFailureAndClearsTheFlags) {
    Build(Mode::Fill);
    Seconds(kLoad + 0.1f);
    ASSERT_TRUE(ShowRewarded());
    // Raised once the advert is up, so that the early close has a flag to clear.
    root->gamecontinuefree = true;
    Seconds(kShow / 2);
    network->CloseAdvert();
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(facade->IsAdPlaying);
    EXPECT_FALSE(root->gamecontinuefree);
    // Runs to about 7.5 s after the show, past the 5 s at which the reward was due, to prove that
    // a closed advert pays nothing late.
    Seconds(kShow);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(routes.continues.empty());
}

TEST_F(AdvertTest, AFailedLoadIsRetriedThreeSecondsLaterWithoutRecallingOldCompletions) {
    Build(Mode::Fill);
    Seconds(kLoad + 0.1f);
    ASSERT_TRUE(ShowRewarded());
    Seconds(kShow + 0.1f);
    ASSERT_EQ(results, std::vector<bool>{true});

    // The mode changes before the close because closing starts the next load, the one that has to
    // fail.
    network->settings.mode = Mode::FailLoad;
    network->CloseAdvert();
    Seconds(kLoad - 0.1f);
    ASSERT_FALSE(backend->IsInvoking("LoadRewardedAd"));
    float failedAt = -1;
    // Looks for the frame in which the failure schedules the retry. The 60 s limit turns a failure
    // that never comes into a failed assertion below.
    while (failedAt < 0 && engine::Time::time() < 60) {
        Frames(1);
        if (backend->IsInvoking("LoadRewardedAd")) failedAt = engine::Time::time();
    }
    ASSERT_GE(failedAt, 0);
    float retriedAt = failedAt;
    // The pending invoke is gone once it has fired, so the last frame stepped marks the retry.
    // Whole frames make the gap accurate to one frame, hence the tolerance below.
    while (backend->IsInvoking("LoadRewardedAd")) {
        Frames(1);
        retriedAt = engine::Time::time();
    }
    EXPECT_NEAR(retriedAt - failedAt, AppLovinManager::ReloadDelay, 1.0f / 60);
    Seconds(30);
    // The completion that had its answer hears nothing of the later failures.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(facade->isADTypeReady(AdBase::ADType::Reward));
}

TEST_F(AdvertTest, AFailedDisplayReportsFailureAndLoadsAgainAtOnce) {
    Build(Mode::FailDisplay);
    Seconds(kLoad + 0.1f);
    ASSERT_TRUE(ShowRewarded());
    // Ad_Show() has returned true although nothing appears; the failure reaches the completion a
    // frame later.
    EXPECT_EQ(network->screen(), nullptr);
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(facade->IsAdPlaying);
    // 1.1 s covers one load and little more, so the new load cannot have waited for ReloadDelay
    // first.
    Seconds(kLoad + 0.1f);
    EXPECT_TRUE(facade->isADTypeReady(AdBase::ADType::Reward));
}

TEST_F(AdvertTest, ANetworkThatNeverFillsStaysNotReady) {
    Build(Mode::NoFill);
    // Ten times kLoad, and still both kinds are refused without their completions being called.
    Seconds(10);
    EXPECT_FALSE(facade->isADTypeReady(AdBase::ADType::Reward));
    EXPECT_FALSE(AdManager::FullAd_Show([this] { results.push_back(true); }));
    EXPECT_FALSE(ShowRewarded());
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertTest, AnInterstitialCompletesWhenClosed) {
    Build(Mode::Fill);
    // Refused before the load ends. The single entry in results at the end shows that this
    // completion was not kept for the later advert.
    EXPECT_FALSE(AdManager::FullAd_Show([this] { results.push_back(true); }));
    Seconds(kLoad + 0.1f);
    ASSERT_TRUE(AdManager::FullAd_Show([this] { results.push_back(true); }));
    ASSERT_NE(network->screen(), nullptr);
    // An interstitial does not complete by running out: after 10 s results is still empty, and the
    // close brings the answer.
    Seconds(kShow * 2);
    EXPECT_TRUE(results.empty());
    network->CloseAdvert();
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Impressions().size(), 1u);
    Seconds(kLoad + 0.1f);
    EXPECT_TRUE(facade->isADTypeReady(AdBase::ADType::Intertitial));
}

TEST_F(AdvertTest, AnInterstitialThatCannotShowIsLoggedAndLetsTheFlowGoOn) {
    Build<BrokenInterstitialNetwork>(Mode::Fill);
    Seconds(kLoad + 0.1f);
    shell_test::LoggedLines log;
    // The exception does not escape. The call still returns true and the completion runs, so a
    // caller waiting for it can carry on.
    EXPECT_TRUE(AdManager::FullAd_Show([this] { results.push_back(true); }));
    Frames(1);
    EXPECT_TRUE(log.Contains("interstitial failed: no surface"));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdvertTest, TheBannerShowsFromTheSixthOpenedStage) {
    Build(Mode::Fill);
    // At 4 the banner object is created but stays inactive; at 5 it is shown.
    progress.furthest = 4;
    AdManager::ShowBanner(true);
    ASSERT_NE(network->banner(), nullptr);
    EXPECT_FALSE(network->banner()->activeSelf());
    progress.furthest = 5;
    AdManager::ShowBanner(true);
    EXPECT_TRUE(network->banner()->activeSelf());
    // Two ShowBanner(true) calls have left one impression. Index 3 of its parameters is ad_format.
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(Impressions()[0]["params"][3]["value"], "BANNER");
    // Hiding keeps the object, whereas DestroyBanner() removes it.
    AdManager::ShowBanner(false);
    EXPECT_FALSE(network->banner()->activeSelf());
    AdManager::DestroyBanner();
    EXPECT_EQ(network->banner(), nullptr);
}

}  // namespace
