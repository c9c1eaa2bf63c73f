#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "services/MediationSdk.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The advert network of a desktop build, standing where the mediation SDK would: adverts
// load after a while, show as a placeholder screen with a close button, and raise the SDK's
// events. Its settings can make it never fill, fail every load or fail every display, so
// each path of the game can be played.
class LocalAdNetwork : public engine::Behaviour, public MediationSdk {
public:
    enum class Mode { Fill, NoFill, FailLoad, FailDisplay };
    struct Settings {
        Mode mode = Mode::Fill;
        float loadSeconds = 1.0f;
        // How long a rewarded advert runs before it pays out.
        float showSeconds = 5.0f;
        // Revenue of one impression, in US dollars.
        double revenue = 0.002;

        // $PELORIN_ADS (fill, nofill, failload, faildisplay), $PELORIN_ADS_LOAD_SECONDS and
        // $PELORIN_ADS_SHOW_SECONDS; a bad value is logged and the default kept.
        static Settings FromEnvironment();
    };
    static constexpr std::string_view NetworkName = "LocalNetwork";

    Settings settings = Settings::FromEnvironment();

    void SetSdkKey(const std::string& key) override;
    void Initialize(std::function<void(bool consentDialog)> initialized) override;
    bool IsInitialized() const override { return m_Initialized; }

    void CreateBanner(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit) override;
    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;

    // The advert on show, closed as by its close button.
    void CloseAdvert();
    engine::GameObject* screen() const { return m_Screen; }
    engine::GameObject* banner() const { return m_Banner; }

private:
    struct Slot {
        Slot(FullScreenEvents* events, std::string format)
            : events(events), format(std::move(format)) {}
        std::string unit;
        bool loading = false;
        bool ready = false;
        FullScreenEvents* events = nullptr;
        std::string format;
    };

    void Load(Slot& slot, const std::string& unit);
    engine::Routine LoadRoutine(Slot* slot);
    void Show(Slot& slot);
    engine::Routine RewardRoutine(std::string unit);
    void OpenScreen(const std::string& title);
    MaxAdInfo InfoOf(const Slot& slot) const;

    bool m_Initialized = false;
    Slot m_Rewarded{&rewarded, "REWARDED"};
    Slot m_Interstitial{&interstitial, "INTER"};
    Slot* m_OnShow = nullptr;
    engine::RoutineHandle m_RewardTimer;
    engine::GameObject* m_Screen = nullptr;
    engine::UILabel* m_Title = nullptr;
    engine::GameObject* m_Banner = nullptr;
    std::string m_BannerUnit;
};
