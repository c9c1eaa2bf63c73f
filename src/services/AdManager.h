#pragma once

#include <functional>

#include "data/GameDataServices.h"
#include "services/AdBase.h"

// The advert facade. The local back end has no advert network: nothing is ever loaded, so
// every kind reports not ready and interstitials are never shown; banner requests are
// logged.
class AdManager : public IInterstitialSource {
public:
    static AdManager& Instance();

    // Starts the facade once; later calls do nothing.
    void Init();
    void ShowBanner(int position);
    bool isADTypeReady(AdBase::ADType type) const;
    bool IsInterstitialReady() const override { return isADTypeReady(AdBase::ADType::Intertitial); }
    // True and the interstitial shown, with onComplete as its completion, when one is
    // ready; otherwise false and nothing shown.
    static bool FullAd_Show(const std::function<void()>& onComplete);

    bool isInit = false;
};
