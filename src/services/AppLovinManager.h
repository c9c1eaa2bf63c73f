#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "services/AdBase.h"
#include "services/AdSettings.h"
#include "services/MediationSdk.h"

// The mediated advert back end: starts the mediation SDK once adverts are allowed, keeps
// one rewarded advert, one interstitial and the banner loaded, shows them for the facade
// and reports every paid impression. SDK events never touch game state directly: the
// reward, the cancel and the end of an interstitial are handed over at the end of the
// frame.
class AppLovinManager : public AdBase {
public:
    // The mediation platform's name in the "ad_impression" event.
    static constexpr const char* PlatformName = "local_mediation";
    // The attribution service's identifier of this mediation platform.
    static constexpr const char* AttributionSource = "local_mediation_sdk";
    static constexpr float ReloadDelay = 3.0f;

    static AppLovinManager* Instance();

    AppLovinManager();
    ~AppLovinManager() override;

    // The SDK this back end drives, owned by the scene; set before Init.
    void SetSdk(MediationSdk* sdk) { m_Sdk = sdk; }

    bool IsAdReady() const override;
    bool isADTypeReady(ADType adType) const override;
    void Init() override;
    void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                 std::string location) override;
    // An exception while showing is logged and the interstitial counts as not shown.
    void Ad_IntertitialShow(std::function<void()> onComplete) override;
    void ShowBanner(bool isOn) override;
    void DestroyBanner() override;

    void LoadRewardedAd();
    void LoadInterstitial();

    AdSettings adSettings;
    std::string SdkKey;
    std::string InterstitialADUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string amazonAppID;
    std::string APSInterstitialUUID;
    std::string APSBannerUUID;
    std::string APSRewardUUID;
    bool IsFirstLoad = true;
    bool isRewardFirstLoad = true;
    bool amazonInit = false;
    std::function<void()> OnInterstitialComplete;

private:
    void OnSdkInitialized(bool consentDialog);
    void RequestBanner();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void OnAdRevenuePaidEvent(const MaxAdInfo& info);
    // Hands the interstitial's completion back once and loads the next one.
    void InterstitialEnded();
    // Runs `action` at the end of this frame.
    void AtEndOfFrame(std::function<void()> action);
    engine::Routine EndOfFrameRoutine(std::function<void()> action);

    MediationSdk* m_Sdk = nullptr;
    // Whether the rewarded advert on show has paid out; one closed without it is a cancel.
    bool m_RewardEarned = false;
};
