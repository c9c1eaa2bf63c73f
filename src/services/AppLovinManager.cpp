/*
 * Drives the mediation SDK for rewarded, interstitial and banner adverts and turns its events into
 * reports to AdManager. Init sets the ids and starts the SDK; the SDK's callback then creates the
 * banner, installs the event handlers and requests the first adverts. From there the handlers keep
 * the cycle going, since an advert that closes or fails leads to another load. Results for the
 * game are put off to the end of the frame through a coroutine, and m_RewardEarned carries the
 * outcome of a rewarded advert from its reward event to its close event.
 */
#include "services/AppLovinManager.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "services/AdManager.h"
#include "services/Attribution.h"
#include "services/FirebaseManager.h"
#include "shell/GameManager.h"

namespace {

// Returns a reference to the static pointer, so Instance, Init and the destructor can assign
// through it.
AppLovinManager*& current() {
    static AppLovinManager* instance = nullptr;
    return instance;
}

// "%g" keeps six significant digits, so 0.0123456789 is logged as 0.0123457; the 32-byte buffer
// has ample room for that.
std::string RevenueLine(const MaxAdInfo& info) {
    char revenue[32];
    std::snprintf(revenue, sizeof revenue, "%g", info.revenue);
    return std::string("Revenue: ") + revenue + ", NetworkName: " + info.networkName +
           ", AdUnitIdentifier: " + info.adUnitIdentifier + ", Placement: " + info.placement;
}

}  // namespace

AppLovinManager* AppLovinManager::Instance() {
    // A found object is remembered; while none exists, each call searches again.
    if (current() == nullptr) current() = engine::GameObject::FindObjectOfType<AppLovinManager>();
    return current();
}

AppLovinManager::AppLovinManager() {
    // Invoke finds the delayed reloads by these names, so the strings must match those in the
    // loadFailed handlers.
    RegisterMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
    RegisterMethod("LoadInterstitial", [this] { LoadInterstitial(); });
}

AppLovinManager::~AppLovinManager() {
    if (current() == this) current() = nullptr;
}

bool AppLovinManager::IsAdReady() const {
    return m_Sdk != nullptr && m_Sdk->IsRewardedAdReady(rewardedAdUnitId);
}

bool AppLovinManager::isADTypeReady(ADType adType) const {
    if (m_Sdk == nullptr) return false;
    switch (adType) {
        case ADType::Reward:
            return m_Sdk->IsRewardedAdReady(rewardedAdUnitId);
        case ADType::Intertitial:
            return m_Sdk->IsInterstitialReady(InterstitialADUnitId);
        default:
            // Banner, Native and AppOpen have no readiness query here and count as ready as soon
            // as an SDK is set.
            return true;
    }
}

// The ids must be assigned before Initialize, because its callback creates the banner and starts
// loads with them. The null check comes after the assignments, so a missing SDK still leaves the
// ids filled in.
void AppLovinManager::Init() {
    current() = this;
    InterstitialADUnitId = adSettings.inter_Android;
    rewardedAdUnitId = adSettings.reward_Android;
    bannerAdUnitId = adSettings.banner_Android;
    amazonAppID = adSettings.amazonAppID_Android;
    APSInterstitialUUID = adSettings.amazonInter_Android;
    APSBannerUUID = adSettings.amazonBanner_Android;
    APSRewardUUID = adSettings.amazonReward_Android;
    if (SdkKey.empty()) SdkKey = adSettings.maxSdkKey;
    // The header-bidding add-on is never started here, so every load goes straight to the
    // mediation SDK.
    Debug::Log("[AppLovin] header bidding off: " + amazonAppID);
    if (m_Sdk == nullptr) {
        Debug::LogError("[AppLovin] Init without a mediation SDK");
        return;
    }
    m_Sdk->SetSdkKey(SdkKey);
    // The callback captures this, as do the event handlers, so the manager has to outlive the
    // SDK's use of them.
    m_Sdk->Initialize([this](bool consentDialog) { OnSdkInitialized(consentDialog); });
}

void AppLovinManager::OnSdkInitialized(bool consentDialog) {
    Debug::Log(std::string("[AppLovin] SDK initialised, consent dialog ") +
               (consentDialog ? "applies" : "does not apply"));
    RequestBanner();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AppLovinManager::RequestBanner() {
    // When amazonInit is set, neither the banner nor its revenue handler is set up here.
    if (amazonInit) return;
    m_Sdk->CreateBanner(bannerAdUnitId);
    m_Sdk->bannerRevenuePaid = [this](const std::string&, const MaxAdInfo& info) {
        OnAdRevenuePaidEvent(info);
    };
}

// Handlers are installed before the first load at the end, so the outcome of that load is not
// missed.
void AppLovinManager::InitializeRewardedAds() {
    MediationSdk::FullScreenEvents& events = m_Sdk->rewarded;
    events.receivedReward = [this](const std::string&, const MaxAdInfo&) {
        // Tells the hidden handler that this showing has paid out, so closing it does not cancel
        // the reward.
        m_RewardEarned = true;
        if (AdManager::Instance != nullptr) AdManager::Instance->IsAdPlaying = false;
        Debug::Log("[AppLovin] rewarded advert paid out");
        // IsAdPlaying drops at once, but the reward itself waits for the end of the frame, outside
        // the SDK's event call.
        AtEndOfFrame([] { AdManager::GameReward(); });
    };
    events.revenuePaid = [this](const std::string&, const MaxAdInfo& info) {
        OnAdRevenuePaidEvent(info);
    };
    events.loaded = [](const std::string&, const MaxAdInfo&) {
        Debug::Log("[AppLovin] rewarded advert loaded");
    };
    events.loadFailed = [this](const std::string&, const MaxErrorInfo& error) {
        Debug::Log("[AppLovin] rewarded advert failed to load: " + error.message);
        // With no rewarded advert playing and no completion waiting, this cancel changes nothing.
        AtEndOfFrame([] { AdManager::CancelAD(); });
        // A failed load is retried after ReloadDelay; asking again at once could loop through
        // failures without a pause. A failed display, by contrast, loads the next advert
        // immediately.
        Invoke("LoadRewardedAd", ReloadDelay);
    };
    events.hidden = [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("[AppLovin] rewarded advert closed");
        // Closed early, m_RewardEarned is still false and the waiting completion gets false. After
        // a payout the close just loads the next advert. The flag is not reset here but in
        // Ad_Show, before the next showing.
        if (!m_RewardEarned) AtEndOfFrame([] { AdManager::CancelAD(); });
        LoadRewardedAd();
    };
    events.displayed = [](const std::string&, const MaxAdInfo&) {
        Debug::Log("[AppLovin] rewarded advert displayed");
    };
    events.displayFailed = [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
        Debug::Log("[AppLovin] rewarded advert failed to display: " + error.message);
        AtEndOfFrame([] { AdManager::CancelAD(); });
        LoadRewardedAd();
    };
    events.clicked = [](const std::string&, const MaxAdInfo&) {
        Debug::Log("[AppLovin] rewarded advert clicked");
    };
    LoadRewardedAd();
}

void AppLovinManager::InitializeInterstitialAds() {
    MediationSdk::FullScreenEvents& events = m_Sdk->interstitial;
    events.revenuePaid = [this](const std::string&, const MaxAdInfo& info) {
        OnAdRevenuePaidEvent(info);
    };
    events.loadFailed = [this](const std::string&, const MaxErrorInfo& error) {
        Debug::Log("[AppLovin] interstitial failed to load: " + error.message);
        Invoke("LoadInterstitial", ReloadDelay);
    };
    events.hidden = [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("[AppLovin] interstitial closed");
        // InterstitialEnded also requests the next interstitial, so this handler starts no load
        // itself.
        AtEndOfFrame([this] { InterstitialEnded(); });
    };
    events.displayFailed = [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
        LoadInterstitial();
    };
    LoadInterstitial();
}

void AppLovinManager::InterstitialEnded() {
    // The member is emptied before the completion runs, so a completion that shows another
    // interstitial can store its own without it being wiped afterwards.
    if (std::function<void()> complete = std::exchange(OnInterstitialComplete, nullptr)) complete();
    LoadInterstitial();
}

void AppLovinManager::LoadRewardedAd() {
    if (m_Sdk == nullptr) return;
    // With amazonInit false every call loads. With it true, a call made while isRewardFirstLoad is
    // set skips the load and clears the flag, and the next call loads. LoadInterstitial follows
    // the same rule with IsFirstLoad.
    if (!isRewardFirstLoad || !amazonInit) m_Sdk->LoadRewardedAd(rewardedAdUnitId);
    isRewardFirstLoad = false;
}

void AppLovinManager::LoadInterstitial() {
    if (m_Sdk == nullptr) return;
    if (!IsFirstLoad || !amazonInit) m_Sdk->LoadInterstitial(InterstitialADUnitId);
    IsFirstLoad = false;
}

void AppLovinManager::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                              std::string location) {
    // The base call marks the advert as playing and takes over location by move, which is why the
    // log line below reads RewardADLocation instead.
    AdBase::Ad_Show(eventName, eventParamName, std::move(location));
    Debug::Log("[AppLovin] Ad_Show " + RewardADLocation);
    if (m_Sdk == nullptr || !m_Sdk->IsRewardedAdReady(rewardedAdUnitId)) return;
    // Reset before showing, so a payout from the previous advert cannot make an early close look
    // rewarded.
    m_RewardEarned = false;
    m_Sdk->ShowRewardedAd(rewardedAdUnitId);
    if (GameManager::Instance != nullptr) GameManager::Instance->freemovechk = true;
}

void AppLovinManager::Ad_IntertitialShow(std::function<void()> onComplete) {
    Debug::Log("[AppLovin] interstitial show");
    try {
        if (m_Sdk == nullptr || !m_Sdk->IsInterstitialReady(InterstitialADUnitId)) {
            Debug::Log("[AppLovin] interstitial not loaded yet");
            return;
        }
        // Stored before the show call, so the catch block below can still run it through
        // InterstitialEnded if showing throws.
        OnInterstitialComplete = std::move(onComplete);
        m_Sdk->ShowInterstitial(InterstitialADUnitId);
    } catch (const std::exception& e) {
        // The flow that asked goes on as after a closed interstitial instead of breaking.
        Debug::LogError(std::string("[AppLovin] interstitial failed: ") + e.what());
        AtEndOfFrame([this] { InterstitialEnded(); });
    }
}

void AppLovinManager::ShowBanner(bool isOn) {
    if (m_Sdk == nullptr) return;
    if (isOn) {
        m_Sdk->ShowBanner(bannerAdUnitId);
    } else {
        m_Sdk->HideBanner(bannerAdUnitId);
    }
}

void AppLovinManager::DestroyBanner() {
    if (m_Sdk != nullptr) m_Sdk->DestroyBanner(bannerAdUnitId);
}

// Shared by the revenue events of all three formats. The same figures go to attribution, the debug
// log and the ad_impression event; the placement goes to the first two but is not part of the
// event.
void AppLovinManager::OnAdRevenuePaidEvent(const MaxAdInfo& info) {
    Attribution::TrackAdRevenue({.source = AttributionSource,
                                 .revenue = info.revenue,
                                 .currency = "USD",
                                 .network = info.networkName,
                                 .unit = info.adUnitIdentifier,
                                 .placement = info.placement});
    Debug::Log(RevenueLine(info));
    FirebaseManager::logEventWithParameters("ad_impression",
                                            {{"ad_platform", std::string(PlatformName)},
                                             {"ad_source", info.networkName},
                                             {"ad_unit_name", info.adUnitIdentifier},
                                             {"ad_format", info.adFormat},
                                             {"value", info.revenue},
                                             {"currency", std::string("USD")}});
}

void AppLovinManager::AtEndOfFrame(std::function<void()> action) {
    StartCoroutine(EndOfFrameRoutine(std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller returns at the suspension. It must not be empty, as it is called unchecked.
engine::Routine AppLovinManager::EndOfFrameRoutine(std::function<void()> action) {
    co_await engine::EndOfFrame{};
    action();
}
