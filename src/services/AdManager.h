#pragma once

#include <functional>
#include <string>

#include "data/enums/FB_EVENT_NAME.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/AdBase.h"

// The only advert entry of the game: readiness, rewarded adverts with a completion, the
// interstitial and the stage banner, all forwarded to the mediated back end. A paid-out
// rewarded advert is routed to the stage continue, to the free coins or to the caller.
class AdManager : public engine::Behaviour {
public:
    static AdManager* Instance;

    AdManager();
    ~AdManager() override;

    // Shows the rewarded advert when one is loaded and returns true; `complete` then gets
    // the result once. Otherwise the notice of text row 199 opens (its buttons report
    // through `noticeAction`), nothing is kept and the answer is false.
    bool Ad_Show(std::function<void(bool)> complete, std::function<void(bool)> noticeAction,
                 FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, std::string location);
    bool isADTypeReady(AdBase::ADType type) const;

    // The back end's earned reward, at the end of its frame.
    static void GameReward();
    // The back end's failed load or display, or a rewarded advert closed before its
    // reward: the waiting completion, if any, gets false.
    static void CancelAD();
    // Shows the interstitial when one is loaded; onComplete runs when it closes.
    static bool FullAd_Show(std::function<void()> onComplete);
    // Shows the banner once the furthest opened stage is past the fifth; otherwise hides it.
    static void ShowBanner(bool isOn);
    static void DestroyBanner();

    // Called once by the start-up sequence.
    void Init();

    // The back end the facade forwards to; set by the scene.
    engine::Ref<AdBase> m_Backend;
    std::function<void(bool)> AdEndCallback;
    // From the moment a rewarded advert is asked to show until it pays out or closes.
    bool IsAdPlaying = false;
    bool Test_A = true;
    bool isInit = false;

private:
    void RewardAdEnded();
};
