/*
 * Connects the ports of the shell and the world map to the service managers, and builds the advert
 * objects of a scene. RegisterServicesWithShell registers the adapters, then adds a part that
 * finds the UI root and runs BuildServices on it. The adapter classes defined here hold no state:
 * they look up the manager or AdManager::Instance on each call, so they can be registered before a
 * facade exists and follow it when it is replaced.
 */
#include "services/ServicesShell.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/Debug.h"
#include "data/GameDataServices.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITools.h"
#include "services/AdManager.h"
#include "services/AdRewardRoutes.h"
#include "services/AppLovinManager.h"
#include "services/Attribution.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "services/Loading.h"
#include "services/LocalAdNetwork.h"
#include "services/NativeADBanner.h"
#include "services/Native_Brige.h"
#include "services/Tolvex_Manager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/RewardedAdPort.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

// Forwards the shell's platform calls to the bridge, analytics, attribution, advert and
// game-service managers. Nothing is cached here, so an answer is the manager's at the moment of
// the call.
class PlatformServices : public PlatformPort {
public:
    bool isOnline() override { return Native_Brige::isOnline(); }
    std::string GetLanguage() override { return Native_Brige::GetLanguage(); }
    void StatusBarShow(bool show) override { Native_Brige::StatusBarShow(show); }
    void StatusBarStyle(int style) override { Native_Brige::StatusBarStyle(style); }
    void initCloudMessaging() override { FirebaseManager::Instance().initCloudMessaging(); }
    void startSessionTime() override { FirebaseManager::Instance().startSessionTime(); }
    void endSessionTime() override { FirebaseManager::Instance().endSessionTime(); }
    // This milestone has two receivers, the event log and the attribution tracker, so a change to
    // it has to cover both.
    void LogRetentionDay3() override {
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::retention_d3, FB_EVENT_PARAM_NAME::user,
                                             "", -1);
        Attribution::TrackEvent(Attribution::settings().retentionDay3Token);
    }
    void logEvent(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, int value, int stage) override {
        FirebaseManager::Instance().logEvent(event, param, value, stage);
    }
    void logEvent(FB_EVENT_NAME event, FB_EVENT_PARAM_NAME param, std::string_view value,
                  int stage) override {
        FirebaseManager::Instance().logEvent(event, param, value, stage);
    }
    void TrackStage15Clear() override {
        Attribution::TrackEvent(Attribution::settings().stage15ClearToken);
    }
    void AdInit() override {
        // The facade is built with the scene, so it may not exist yet; the call is then dropped
        // and not repeated later.
        if (AdManager::Instance != nullptr) AdManager::Instance->Init();
    }
    void LoginGPGS() override { GPGS_Manager::Instance().LoginGPGS(); }
    void ReportScore(std::string_view id, long long value) override {
        GPGS_Manager::Instance().ReportScore(id, value);
    }
    void ReportProgress(std::string_view id, float value) override {
        GPGS_Manager::Instance().ReportProgress(id, value);
    }
    void TolvexInitialize() override { Tolvex_Manager::Instance().initialize(); }
    void TolvexDisable() override { Tolvex_Manager::Instance().DisableTolvex(); }
    bool TolvexIsInit() override { return Tolvex_Manager::Instance().isInit; }
    bool TolvexIsDisable() override { return Tolvex_Manager::Instance()._isDisable; }
};

// The shell's rewarded adverts. Without a facade, both calls answer false.
class RewardedAdverts : public RewardedAdPort {
public:
    bool isRewardReady() override {
        return AdManager::Instance != nullptr &&
               AdManager::Instance->isADTypeReady(AdBase::ADType::Reward);
    }
    bool ShowReward(const std::string& location, std::function<void(bool)> complete) override {
        // Without a facade, && stops before std::move, so `complete` is neither taken nor called
        // and the caller has to act on the false answer.
        return AdManager::Instance != nullptr &&
               AdManager::Instance->Ad_Show(std::move(complete), nullptr, FB_EVENT_NAME::AD,
                                            FB_EVENT_PARAM_NAME::location, location);
    }
};

// Answers readiness alone; this adapter has no way to show the interstitial.
class Interstitials : public IInterstitialSource {
public:
    bool IsInterstitialReady() const override {
        return AdManager::Instance != nullptr &&
               AdManager::Instance->isADTypeReady(AdBase::ADType::Intertitial);
    }
};

// The world map's rewarded adverts, through the facade.
class MapAdverts : public MapAdvertPort {
public:
    bool IsRewardReady() const override {
        return AdManager::Instance != nullptr &&
               AdManager::Instance->isADTypeReady(AdBase::ADType::Reward);
    }
    void ShowReward(const std::string& location, std::function<void(bool)> complete) override {
        // There is no return value to report a missing facade with; the call ends and `complete`
        // is not called.
        if (AdManager::Instance == nullptr) return;
        AdManager::Instance->Ad_Show(std::move(complete), nullptr, FB_EVENT_NAME::AD,
                                     FB_EVENT_PARAM_NAME::location, location);
    }
    void OpenMediationDebugger() override {
        // The log line below appears only once the facade exists and is initialised.
        if (AdManager::Instance == nullptr || !AdManager::Instance->isInit) return;
        // The local advert network has no debugger screen of its own.
        Debug::Log("[Ads] mediation debugger: local advert network, nothing to inspect");
    }
    void ShowBanner(bool isOn) override { AdManager::ShowBanner(isOn); }
    void CallMoreGame() override { Native_Brige::CallMoreGame(); }
    // Copies the names in the order of NativeADBanner::List, so a position here is the index
    // ShowCrossPromotion takes: 0 is "btn_purple_Lantern Isle" in both.
    std::vector<std::string> CrossPromotionSprites() const override {
        std::vector<std::string> sprites;
        for (const NativeADBanner::Entry& entry : NativeADBanner::List())
            sprites.push_back(entry.sprite);
        return sprites;
    }
    void ShowCrossPromotion(int index) override { NativeADBanner::Show(index); }
};

// The waiting indicator, the advert facade and its back end over the local advert network.
// Nothing asks for consent on a desktop, so the back end starts with the scene.
void BuildServices(engine::GameObject& uiRoot) {
    // The returned pointer is not needed, since the constructor publishes the indicator through
    // Loading::Instance.
    Loading::Create(uiRoot);
    engine::GameObject* adverts = engine::UITools::AddChild(uiRoot, "AdManager");
    auto* facade = adverts->AddComponent<AdManager>();
    engine::GameObject* backendObject = engine::UITools::AddChild(uiRoot, "AppLovinManager");
    // The network is a component because it runs its load and reward timers as coroutines and
    // hangs its advert screen and banner under its own object. It reads its settings from the
    // environment as it is constructed.
    auto* network = backendObject->AddComponent<LocalAdNetwork>();
    auto* backend = backendObject->AddComponent<AppLovinManager>();
    // The SDK and the facade's back end are both linked before Init. LocalAdNetwork answers
    // Initialize before returning, so whatever Init sets off through it can run at once and must
    // find the links in place.
    backend->SetSdk(network);
    facade->m_Backend = backend;
    backend->Init();
}

}  // namespace

void RegisterServicesWithShell() {
    // The adapters are function-local statics because they are registered for the whole program;
    // ordinary locals would be gone when this function returns.
    static PlatformServices platform;
    engine::Port<PlatformPort>::RegisterForProgram(platform);
    static Interstitials interstitials;
    engine::Port<IInterstitialSource>::RegisterForProgram(interstitials);
    static RewardedAdverts rewarded;
    engine::Port<RewardedAdPort>::RegisterForProgram(rewarded);
    static MapAdverts mapAdverts;
    engine::Port<MapAdvertPort>::RegisterForProgram(mapAdverts);
    static GameRewardRoutes routes;
    engine::Port<AdRewardRoutes>::RegisterForProgram(routes);
    AddThreematchPart([](GameManager&) {
        // Looked up when the part runs, not at registration, because the root belongs to the
        // scene. Without it the scene gets no waiting indicator and no advert facade, and the
        // adapters above answer as they do when there is none.
        engine::GameObject* uiRoot = engine::GameObject::Find("/UI Root");
        if (uiRoot == nullptr) {
            Debug::LogError("Services: the scene has no UI root");
            return;
        }
        BuildServices(*uiRoot);
    });
}
