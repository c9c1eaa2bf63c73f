/*
 * Switches a button between two looks, animated without a countdown when a reward can be claimed
 * and still with the countdown during the cool-down, and pays the reward after an advert. A click
 * asks the advert port for a video, whose result comes back to AdsRewardResult; that starts the
 * cool-down, pays gold rows and pushes the reward popup. The cool-down flag is shared through
 * TimeManager, whose callbacks update the label and bring back the animated look.
 */
#include "popups/FreeCoinMovie.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UILabel.h"
#include "match/MatchManager.h"
#include "popups/TimeManager.h"
#include "shell/GameManager.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/WorldMapUI.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

bool RewardReady() {
    const auto* adverts = engine::Port<MapAdvertPort>::Get();
    return adverts != nullptr && adverts->IsRewardReady();
}

// A turn under way on the board: the button waits for it.
bool MidTurn() {
    const MatchManager* match = MatchManager::Instance;
    // Without a match nothing blocks the button, and a cleared game does not either, even if its
    // step is not Wait.
    return match != nullptr && match->m_StepType != StepType::Wait &&
           match->m_MatchState != MatchState::GameClear;
}

void Push(int index) {
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(index);
}

}  // namespace

void FreeCoinMovie::OnEnable() {
    FreeCoinSetting();
    TimeManager& timers = TimeManager::Instance();
    timers.FreeCoinDisplay.Add(*this, [this](const std::string&) { freecoindisplay(); });
    timers.FreeCoinTimeDisplay.Add(*this,
                                   [this](const std::string& time) { freecointimedisplay(time); });
}

void FreeCoinMovie::OnDisable() {
    // The countdown keeps coming while hidden; the end refresh goes back to the map's.
    TimeManager::Instance().FreeCoinDisplay.Remove(*this);
}

void FreeCoinMovie::SetAnimation(bool playing) {
    if (freecoin != nullptr) {
        if (auto* animator = freecoin->GetComponent<engine::Animator>()) {
            animator->SetBool("IDLE_STOP", !playing);
            animator->SetBool("IDLE_ANI", playing);
        }
    }
    if (freecoineffect != nullptr) freecoineffect->SetActive(playing);
}

void FreeCoinMovie::ShowTime(bool shown) {
    if (freecointime != nullptr) freecointime->gameObject().SetActive(shown);
}

void FreeCoinMovie::FreeCoinSetting() {
    // The advert is asked about first: without a ready one only the animation stops, and the label
    // keeps the visibility it had.
    if (!RewardReady()) {
        SetAnimation(false);
    } else if (!TimeManager::Instance().isFreeCoinCoolTime) {
        freecoindisplay();
    } else {
        SetAnimation(false);
        ShowTime(true);
    }
}

void FreeCoinMovie::freecoindisplay() {
    SetAnimation(true);
    ShowTime(false);
}

void FreeCoinMovie::VideoRewardResultSetting() {
    TimeManager::Instance().isFreeCoinCoolTime = true;
    SetAnimation(false);
    ShowTime(true);
}

void FreeCoinMovie::freecointimedisplay(const std::string& time) {
    if (freecointime != nullptr) freecointime->SetText(time);
}

void FreeCoinMovie::freecoinclick() {
    const GameManager* root = GameManager::Instance;
    if (root == nullptr || !root->m_isTouch || MidTurn() ||
        TimeManager::Instance().isFreeCoinCoolTime)
        return;
    auto* adverts = engine::Port<MapAdvertPort>::Get();
    if (adverts == nullptr) return;
    // The advert can end after this button is gone; the reference then yields null and the result
    // is dropped.
    const engine::Ref<FreeCoinMovie> self(this);
    adverts->ShowReward("freecoin", [self](bool isSuccess) {
        if (FreeCoinMovie* button = self.get()) button->AdsRewardResult(isSuccess);
    });
}

void FreeCoinMovie::AdsRewardResult(bool isSuccess) {
    GameManager* root = GameManager::Instance;
    if (!isSuccess || root == nullptr) return;
    VideoRewardResultSetting();
    root->m_adsRewardchk = false;
    // No row due means no payment and no popup, and m_adsRewardchk stays false.
    const FreeReward* due = WorldMapUI::CurrentFreeReward();
    if (due == nullptr) return;
    const FreeReward& row = *due;
    // Shows the starting time at once instead of waiting for the timer's next callback.
    freecointimedisplay(WorldMapUI::StartFreeCoinCoolTime(row));
    // Only gold rows are paid here. With a world map GoldSetting takes the amount; otherwise it is
    // added and saved directly, so 500 gold and a reward of 50 store 550.
    if (row.type == 0) {
        if (WorldMapUI::instance != nullptr) {
            WorldMapUI::instance->GoldSetting(row.reward);
        } else {
            root->m_GameData.MyGold += row.reward;
            SecurityPlayerPrefs::SetInt("MyGold", root->m_GameData.MyGold);
            SecurityPlayerPrefs::Save();
        }
    }
    // Popup 0 shows the reward; for a booster row it also grants it.
    root->m_adsRewardchk = true;
    Push(DailyRewardPop);
}

void FreeCoinMovie::freecoinlistclick() {
    // The cool-down is not tested here, so the list opens while the button is still counting down.
    if (GameManager::Instance != nullptr && GameManager::Instance->m_isTouch)
        Push(FreeRewardListPop);
}
