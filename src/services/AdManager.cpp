/*
 * Stands between the game and one advert back end. Ad_Show checks readiness, stores the caller's
 * completion in AdEndCallback and starts the back end, which reports later through the static
 * GameReward or CancelAD. Those two share AdEndCallback, IsAdPlaying and GameManager's
 * gamecontinuefree flag to decide who hears about the result. Interstitials skip this state and
 * pass their completion straight to the back end.
 */
#include "services/AdManager.h"

#include <utility>

#include "data/Debug.h"
#include "data/TableDataManager.h"
#include "engine/base/Port.h"
#include "services/AdRewardRoutes.h"
#include "shell/GameManager.h"
#include "shell/ports/ShellPorts.h"

namespace {

constexpr int kNoAdvertTextRow = 199;
constexpr int kContinueMoves = 3;
// The banner shows from the sixth opened stage on.
constexpr int kBannerAfterStage = 4;

AdRewardRoutes* Routes() {
    return engine::Port<AdRewardRoutes>::Get();
}

}  // namespace

AdManager* AdManager::Instance = nullptr;

AdManager::AdManager() {
    Instance = this;
}

// A newer object may have replaced this one in Instance; the comparison keeps its registration
// intact.
AdManager::~AdManager() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::Init() {
    if (isInit) return;
    isInit = true;
    Debug::Log("[AdManager] Init");
}

bool AdManager::isADTypeReady(AdBase::ADType type) const {
    // False without a back end, which is what lets Ad_Show and FullAd_Show dereference m_Backend
    // after this check.
    return m_Backend && m_Backend->isADTypeReady(type);
}

bool AdManager::Ad_Show(std::function<void(bool)> complete, std::function<void(bool)> noticeAction,
                        FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                        std::string location) {
    // Cleared ahead of the readiness check, so a refused call leaves no completion behind for a
    // later report.
    AdEndCallback = nullptr;
    if (!isADTypeReady(AdBase::ADType::Reward)) {
        if (AdRewardRoutes* routes = Routes()) {
            const TableDataManager* table = TableDataManager::Instance();
            std::function<void()> ok;
            std::function<void()> cancel;
            // Without a noticeAction both buttons stay empty; wrapping it anyway would throw
            // std::bad_function_call on a press.
            if (noticeAction) {
                ok = [noticeAction] { noticeAction(true); };
                cancel = [noticeAction] { noticeAction(false); };
            }
            routes->ShowNotice(table != nullptr ? table->GetLocalizeText(kNoAdvertTextRow) : "",
                               std::move(ok), std::move(cancel));
        }
        return false;
    }
    // Completion and flag are set first, so a report raised from inside the back end's call
    // already finds them.
    AdEndCallback = std::move(complete);
    IsAdPlaying = true;
    m_Backend->Ad_Show(eventName, eventParamName, std::move(location));
    return true;
}

void AdManager::GameReward() {
    GameManager* root = GameManager::Instance;
    AdManager* self = Instance;
    // Taken before it runs, so no later report reaches a completion that has had its answer.
    std::function<void(bool)> callback =
        self != nullptr ? std::exchange(self->AdEndCallback, nullptr) : nullptr;
    // A pending stage continue takes the whole reward: three moves are granted and the taken
    // completion is not called.
    if (root != nullptr && root->gamecontinuefree) {
        Debug::Log("gamecontinuefree Video Reward ::::::::::::::::::::::::::::::::");
        if (AdRewardRoutes* routes = Routes()) routes->ContinueStage(kContinueMoves);
    } else {
        if (root != nullptr) root->m_adsRewardchk = false;
        if (callback) {
            Debug::Log("AD Callback Start");
            callback(true);
        } else if (AdRewardRoutes* routes = Routes()) {
            Debug::Log("AD Callback is null");
            routes->FreeCoinReward(routes->IsShopOpen());
        }
    }
    // Cleared after the routing has read it, so the next reward is not taken for a continue.
    if (root != nullptr) root->gamecontinuefree = false;
}

void AdManager::CancelAD() {
    AdManager* self = Instance;
    if (self == nullptr) return;
    // A failed background load also lands here. With no advert playing, gamecontinuefree is left
    // as it is.
    if (self->IsAdPlaying) self->RewardAdEnded();
    if (std::function<void(bool)> callback = std::exchange(self->AdEndCallback, nullptr))
        callback(false);
}

void AdManager::RewardAdEnded() {
    IsAdPlaying = false;
    if (GameManager::Instance != nullptr) GameManager::Instance->gamecontinuefree = false;
}

bool AdManager::FullAd_Show(std::function<void()> onComplete) {
    AdManager* self = Instance;
    // On false, onComplete has not been handed on and will not run, so the caller must carry on by
    // itself.
    if (self == nullptr || !self->isADTypeReady(AdBase::ADType::Intertitial)) return false;
    self->m_Backend->Ad_IntertitialShow(std::move(onComplete));
    return true;
}

void AdManager::ShowBanner(bool isOn) {
    Debug::Log(std::string("[AdManager] ShowBanner ") + (isOn ? "on" : "off"));
    AdManager* self = Instance;
    if (self == nullptr || !self->m_Backend) return;
    bool show = false;
    if (isOn) {
        auto* worldMap = engine::Port<WorldMapPort>::Get();
        // Strict comparison: a value of 4 keeps the banner hidden, 5 shows it. Without a world map
        // port it is hidden too.
        show = worldMap != nullptr && worldMap->TotalnowStage() > kBannerAfterStage;
    }
    self->m_Backend->ShowBanner(show);
}

void AdManager::DestroyBanner() {
    AdManager* self = Instance;
    if (self != nullptr && self->Test_A && self->m_Backend) self->m_Backend->DestroyBanner();
}
