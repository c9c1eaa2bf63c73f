/*
 * Runs the entry sequence of the map screen: flags are reset, the timers started, one popup
 * chosen, then the HUD, music and stage label are refreshed. Popups and timers are reached through
 * ports and the HUD through its instance pointer, and each is skipped when absent. Stage progress
 * is read from StageItemManager, while popup counters go to the saved preferences.
 */
#include "worldmap/UI_WorldMap.h"

#include <algorithm>
#include <string>

#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapUI.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

constexpr int kCurStageText = 503;

void Push(int index) {
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(index);
}

}  // namespace

UI_WorldMap* UI_WorldMap::Instance = nullptr;

UI_WorldMap::~UI_WorldMap() {
    // A newer screen may already have put itself in Instance, so only the current holder clears
    // it.
    if (Instance == this) Instance = nullptr;
}

void UI_WorldMap::StartUI() {
    Instance = this;
    GameManager* root = GameManager::Instance;
    // OpeningPopup and RateRule dereference the GameManager unchecked, so nothing may run without
    // it.
    if (root == nullptr) return;
    root->m_specialmissionchk = false;
    root->m_specialmissionstart = false;
    root->m_adsRewardchk = false;
    WorldMapUI* hud = WorldMapUI::instance;
    if (hud != nullptr && hud->Share_icon != nullptr && root->m_GameData.sharechk)
        hud->Share_icon->SetActive(false);
    if (auto* timers = engine::Port<MapTimerPort>::Get(); timers != nullptr && !timers->Started())
        timers->Init();
    OpeningPopup();
    MyDataSetting();
    if (hud != nullptr) hud->FreeCoinSetting();
    InitCurStageLabel();
}

// The order is the priority: daily reward, then the ads-free offer, then the rating. Each early
// return keeps a second popup from being stacked on the first.
void UI_WorldMap::OpeningPopup() {
    GameManager& root = *GameManager::Instance;
    if (root.dailyrewardchk) {
        Push(DailyRewardPop);
        return;
    }
    auto* popups = engine::Port<MapPopupsPort>::Get();
    if (popups != nullptr && popups->TakeAdDisplayPending()) {
        // When the offer is refused here, control falls through to the rating request.
        if (popups->AddFreePopSetting()) {
            GameData& progress = root.m_GameData;
            ++progress.AdsFreeDisplayCnt;
            // Saved after counting, so the cap holds across restarts.
            SecurityPlayerPrefs::SetInt("Addfreepopupcnt", progress.AdsFreeDisplayCnt);
            SecurityPlayerPrefs::Save();
            Push(AdsFreePop);
            return;
        }
    }
    RateRule();
}

// The saved index climbs by 50 from 25, so the request can come at indices 25, 75 and 125; at 175
// both ranges fail. A newest stage from 48 to 64 never triggers it: stage 50 with index 25 has to
// wait until 65.
bool UI_WorldMap::RatingDue(int total, int index) {
    return (total >= 25 && total <= 47 && total >= index) ||
           (total >= 65 && index <= 149 && total >= index);
}

bool UI_WorldMap::RateRule() {
    GameManager& root = *GameManager::Instance;
    const int total = StageItemManager::Instance().TotalnowStage;
    const int index = SecurityPlayerPrefs::GetInt("raterecodeIndex", DefaultRateIndex);
    const bool pvp = root.GetGameState() == GAMESTATE::PVP;
    if (root.m_GameData.RateRecodeChk || m_ratepopchk || pvp || root.dailyrewardchk ||
        !RatingDue(total, index))
        return false;
    // The raised index is saved before the popup opens, so closing the game while it shows does
    // not bring the same request back.
    SecurityPlayerPrefs::SetInt("raterecodeIndex", index + RateIndexStep);
    SecurityPlayerPrefs::Save();
    root.m_ratepopchk = true;
    m_ratepopchk = true;
    Push(RatingPop);
    return true;
}

// Does not need the HUD: without it the label and the music are still handled.
void UI_WorldMap::MyDataSetting() {
    WorldMapUI* hud = WorldMapUI::instance;
    const StageItemManager& stages = StageItemManager::Instance();
    if (hud != nullptr) {
        hud->GoldRefresh();
        hud->StarReFresh();
        hud->SteminaReFresh();
    }
    InitCurStageLabel();
    if (carporticon != nullptr) carporticon->SetActive(false);
    if (hud != nullptr) {
        const auto* timers = engine::Port<MapTimerPort>::Get();
        if (hud->supersaleicon != nullptr)
            hud->supersaleicon->SetActive(timers != nullptr && timers->SuperSaleOn());
        for (engine::GameObject* icon : {hud->missionicon, hud->package1, hud->package2})
            if (icon != nullptr) icon->SetActive(false);
    }
    // The map music is left unstarted only when nextplaychk is set and playExitchk is not.
    if (!(stages.nextplaychk && !stages.playExitchk))
        SoundManager::Instance().PlayBGM("intro_bgm", true, true, 0.5f);
    if (hud != nullptr) hud->WorldmapStart();
}

void UI_WorldMap::InitCurStageLabel() {
    if (_CurStage_Label == nullptr) return;
    const StageItemManager& stages = StageItemManager::Instance();
    std::string text = TableDataManager::Instance()->GetLocalizeText(kCurStageText);
    // CurrentStage is 0-based, so 5 shows as 6. Once every stage is cleared it can equal MaxStage,
    // and the minimum keeps the label from naming a stage past the last.
    const std::string number = std::to_string(std::min(stages.CurrentStage + 1, stages.MaxStage));
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, number);
    } else {
        // A text without the placeholder, such as a missing translation, would hide the number, so
        // a plain English label replaces it.
        text = "Stage " + number;
    }
    _CurStage_Label->SetText(text);
}
