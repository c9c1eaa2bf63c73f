#pragma once

#include <functional>
#include <string>

// What the advert-mediation SDK reports with each advert event.
struct MaxAdInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;
};

// The advert-mediation SDK as the mediated back end drives it. Events are raised by the SDK
// whenever it likes; the back end hands what touches game state over at the end of a frame.
class MediationSdk {
public:
    using AdEvent = std::function<void(const std::string& unit, const MaxAdInfo& info)>;
    using ErrorEvent = std::function<void(const std::string& unit, const MaxErrorInfo& error)>;
    using DisplayErrorEvent =
        std::function<void(const std::string& unit, const MaxErrorInfo&, const MaxAdInfo& info)>;

    // The handlers of one advert kind; an empty one is not called.
    struct FullScreenEvents {
        AdEvent loaded;
        ErrorEvent loadFailed;
        AdEvent displayed;
        DisplayErrorEvent displayFailed;
        AdEvent clicked;
        AdEvent hidden;
        AdEvent receivedReward;
        AdEvent revenuePaid;
    };

    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Calls `initialized` once the SDK is ready, with whether a consent dialog applies.
    virtual void Initialize(std::function<void(bool consentDialog)> initialized) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    FullScreenEvents rewarded;
    FullScreenEvents interstitial;
    AdEvent bannerRevenuePaid;
};
