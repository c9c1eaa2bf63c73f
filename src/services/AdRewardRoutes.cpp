/*
 * Carries advert rewards and notices to the game's screens. Targets are looked up at the time of
 * the call and checked for null, and a reward that finds no target is logged as an error.
 */
#include "services/AdRewardRoutes.h"

#include "data/Debug.h"
#include "engine/base/Port.h"
#include "match/mission/MissionManager.h"
#include "popups/Popup_Manager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/GameOverPop.h"
#include "worldmap/WorldMapUI.h"

namespace {

constexpr int kNoticePop = 33;

}  // namespace

void GameRewardRoutes::ContinueStage(int addMoves) {
    // Closes the popup even if the checks below fail. GameOverAt has to find the game-over popup
    // after this pop, because its continueType is passed on to ContinueBonus.
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Pop(-1);
    Popup_Manager* hub = Popup_Manager::INSTANCE();
    const GameOverPop* pop = hub != nullptr ? hub->GameOverAt(PopupIndex::GameOver) : nullptr;
    if (pop == nullptr || MissionManager::Instance == nullptr) {
        Debug::LogError("Continue reward without a stage to continue");
        return;
    }
    MissionManager::Instance->ContinueBonus(pop->continueType, addMoves);
}

bool GameRewardRoutes::IsShopOpen() {
    const Popup_Manager* hub = Popup_Manager::INSTANCE();
    return hub != nullptr && hub->isPopupAlive(PopupIndex::Shop);
}

void GameRewardRoutes::FreeCoinReward(bool inShop) {
    // Coins are granted through the world map alone: an open shop, or no world map, ends in the
    // error below.
    if (!inShop && WorldMapUI::instance != nullptr) {
        WorldMapUI::instance->VideoRewardResultSetting();
        WorldMapUI::instance->FreeCoinRewardResult();
        return;
    }
    Debug::LogError(std::string("Free-coin reward: this build has no ") +
                    (inShop ? "shop" : "world-map") + " free-coin grant");
}

void GameRewardRoutes::ShowNotice(const std::string& text, std::function<void()>,
                                  std::function<void()>) {
    Debug::Log("Notice: " + text);
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(kNoticePop);
}
