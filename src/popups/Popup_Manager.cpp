/*
 * Opens and closes popups by index and keeps the open ones in popup_stack, the last being on top.
 * Popup_Push refuses duplicates and starts displaypop, which stacks the index, locks touch, waits,
 * then shows the popup and lets OnShow initialise it. Popup_Pop takes an index off the stack,
 * hides its object, refreshes the popup that comes to the top and finishes with the follow-up work
 * in CloseAction. The dim background moves along, one depth below the top popup. The back key goes
 * to the tutorial, the top popup or the game state, in that order.
 */
#include "popups/Popup_Manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIPanel.h"
#include "match/MatchManager.h"
#include "match/ports/IStageFlow.h"
#include "popups/DailyRewardPop.h"
#include "popups/ItemBuyPop.h"
#include "popups/Parent_Pop.h"
#include "popups/StageClearPop.h"
#include "popups/TimeManager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "stage_ui/BackClickPop.h"
#include "stage_ui/GameOverPop.h"
#include "stage_ui/GameResultPop.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapUI.h"

namespace {

// The background's depth while no popup is open; otherwise it is derived from the top popup.
constexpr int kBackgroundDepth = 5;
// Shown after a timed wait of game time; child popups show on the next frame.
constexpr float kParentsWait = 0.2f;

engine::Ref<Popup_Manager>& cached() {
    static engine::Ref<Popup_Manager> instance;
    return instance;
}

// The show mode by index; indices in neither list keep the mode of the previous push.
constexpr std::array kChildPopups = {3, 4, 5, 6, 7, 8, 12, 14, 15, 19, 20, 22, 23, 24};
constexpr std::array kParentsPopups = {0,  1,  2,  9,  10, 11, 13, 16, 17, 18,
                                       21, 26, 27, 32, 33, 34, 35, 36, 38};

// Shown without running their initialiser, and without an opening sound.
constexpr std::array kNoInitialiser = {3, 19, 23, 39, 40, 41, 42, 43, 48, 50};
// Independent of the list above: 16 runs its initialiser but stays silent, while 19 skips the
// initialiser and still plays a sound.
constexpr std::array kSilent = {3, 16, 18, 23, 39, 40, 41, 48, 49, 50};
constexpr std::array kRewardSound = {0, 9, 12, 24, 25, 27};
// The truck tutorial step shows no dim background.
constexpr int kNoBackgroundPopup = 29;
constexpr float kOpenScale = 0.85f;
constexpr float kOpenTime = 0.15f;
constexpr int kSpecialNoticeStage = 29;

template <class List>
bool Listed(const List& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Index 3 gives child and 0 gives parents, while 25 is in neither list and takes over the mode of
// the push before it.
PopUpType ModeOf(int index, PopUpType previous) {
    if (Listed(kChildPopups, index)) return PopUpType::child;
    if (Listed(kParentsPopups, index)) return PopUpType::parents;
    return previous;
}

void PlayEffect(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

// BackKey reads the same flag, so locking touch also locks the back key.
void SetTouch(bool value) {
    if (GameManager::Instance != nullptr) GameManager::Instance->m_isTouch = value;
}

}  // namespace

Popup_Manager* Popup_Manager::INSTANCE() {
    engine::Ref<Popup_Manager>& instance = cached();
    // The reference turns empty once the manager is destroyed, so the next call searches again
    // instead of answering a dead object.
    if (!instance) instance = engine::GameObject::FindObjectOfType<Popup_Manager>();
    return instance.get();
}

void Popup_Manager::Start() {
    Init();
}

void Popup_Manager::Init() {
    // Hiding a popup in the middle of its closing also drops that closing through
    // Parent_Pop::OnDisable, so no end handler pops from the stack emptied below.
    for (engine::GameObject* popup : popup_list) {
        if (popup != nullptr) popup->SetActive(false);
    }
    beforeindex = -1;
    popup_stack.clear();
    // Shows still waiting are dropped, and with them the touch lock they hold.
    StopAllCoroutines();
    // Unlocked only when a show was waiting, so a lock taken elsewhere is left alone.
    if (m_PendingShows > 0) SetTouch(true);
    m_PendingShows = 0;
    if (popup_bg != nullptr) {
        SetDepth(*popup_bg, kBackgroundDepth);
        popup_bg->SetActive(false);
    }
}

// Checks the range before the array is indexed. Every index on the stack has passed this test,
// which is why other methods use stacked entries without a null check.
bool Popup_Manager::Available(int index) {
    if (index >= 0 && index < PopupIndex::Count &&
        popup_list[static_cast<std::size_t>(index)] != nullptr)
        return true;
    // The insert succeeds only the first time, so a missing popup is logged once per index.
    if (m_ReportedMissing.insert(index).second) {
        Debug::LogWarning("Popup " + std::to_string(index) + " is not available");
    }
    return false;
}

void Popup_Manager::Popup_Push(int index) {
    popup_index = index;
    Popup_Push();
}

void Popup_Manager::Popup_Push() {
    const int i = popup_index;
    // One object cannot be open twice.
    if (i == beforeindex || !Available(i) || OnStack(i)) return;
    // Remembers the last push so that repeating it is refused; a pop sets it back to -1.
    beforeindex = i;
    // Settled before the coroutine starts, because displaypop reads the mode to choose its wait.
    m_popuptype = ModeOf(i, m_popuptype);
    StartCoroutine(displaypop(i));
}

engine::Routine Popup_Manager::displaypop(int index) {
    // Stacked before the wait rather than when shown, so a second push of the same index is
    // refused and a pop during the wait can still cancel the show.
    popup_stack.push_back(index);
    BackgroundUnderTop();
    if (popup_bg != nullptr) popup_bg->SetActive(index != kNoBackgroundPopup);
    SetTouch(false);
    // Two overlapping pushes bring this to 2. The first to finish leaves 1 and touch stays locked;
    // the second reaches 0 and unlocks it.
    ++m_PendingShows;
    if (m_popuptype == PopUpType::child) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitForSeconds{kParentsWait};
    }
    // A second popup pushed meanwhile keeps touch locked until it is ready too.
    if (--m_PendingShows == 0) SetTouch(true);
    // Closed again during the wait.
    if (!OnStack(index)) co_return;
    engine::GameObject& popup = *popup_list[static_cast<std::size_t>(index)];
    popup.SetActive(true);
    // Grows from 0.85 to full size in 0.15 seconds, with OutBack running slightly past 1 before it
    // settles.
    popup.transform().SetLocalScale({kOpenScale, kOpenScale, 1});
    engine::Tween::Scale(popup.transform(), 1.0f, kOpenTime).SetEase(engine::Ease::OutBack);
    Debug::Log("popup_index::::::::::::::::::::" + std::to_string(index));
    Debug::Log("popup_stack::::::::::::::::::::" + std::to_string(popup_stack.size()));
    OnShow(index);
}

void Popup_Manager::OnShow(int index) {
    if (!Listed(kNoInitialiser, index)) {
        // PopAt answers null for a popup without a BackClickPop, which is then shown with no
        // initialising.
        if (BackClickPop* pop = PopAt(index)) pop->Init();
    }
    // The celebration answers no back key, so it is no BackClickPop.
    if (index == PopupIndex::StageClear) {
        if (auto* clear = popup_list[PopupIndex::StageClear]->GetComponent<StageClearPop>())
            clear->Init();
    }
    // Tested ahead of the sound choice, so an index listed as silent makes no sound whatever else
    // applies to it.
    if (Listed(kSilent, index)) return;
    if (index == PopupIndex::GameOver) {
        PlayEffect("gameover");
    } else {
        PlayEffect(Listed(kRewardSound, index) ? "reward" : "popup");
    }
}

bool Popup_Manager::OnStack(int index) const {
    return std::find(popup_stack.begin(), popup_stack.end(), index) != popup_stack.end();
}

// An index of -1 means the popup on top. A given index may lie anywhere in the stack, since popups
// can finish closing in another order than they were opened.
void Popup_Manager::Popup_Pop(int _pop_index) {
    if (_pop_index != -1 && !Available(_pop_index)) return;
    PlayEffect("button_click");
    // Lets the popup just closed be pushed again.
    beforeindex = -1;
    // With nothing open, the named popup, or the notice for -1, is hidden in case it is still
    // showing. Outside a match the quit question then opens, so closing on an empty stack acts
    // like the back key on the map.
    if (popup_stack.empty()) {
        if (popup_bg != nullptr) popup_bg->SetActive(false);
        if (_pop_index != -1) {
            popup_list[static_cast<std::size_t>(_pop_index)]->SetActive(false);
        } else if (engine::GameObject* notice = popup_list[PopupIndex::Notice]) {
            notice->SetActive(false);
        }
        const GameManager* root = GameManager::Instance;
        if (root != nullptr && root->GetGameState() != GAMESTATE::ThreeMatch) {
            Popup_Push(PopupIndex::GameQuit);
        }
        return;
    }
    // The stack is known to hold something here, so back() is valid.
    const int closed = _pop_index == -1 ? popup_stack.back() : _pop_index;
    const auto at = std::find(popup_stack.begin(), popup_stack.end(), closed);
    // Not open: only hidden, the stack stays as it is.
    if (at == popup_stack.end()) {
        popup_list[static_cast<std::size_t>(closed)]->SetActive(false);
        return;
    }
    // Worked out before the erase, which invalidates the iterator. With a stack of 1, 7 and a pop
    // of 1 this is false: 7 stays on top and needs neither a new background depth nor a refresh.
    const bool wasTop = at == popup_stack.end() - 1;
    popup_stack.erase(at);
    popup_list[static_cast<std::size_t>(closed)]->SetActive(false);
    if (popup_stack.empty()) {
        if (popup_bg != nullptr) popup_bg->SetActive(false);
    } else if (wasTop) {
        BackgroundUnderTop();
        if (BackClickPop* pop = PopAt(popup_stack.back())) pop->Refresh();
    }
    // Runs last, so the follow-up work sees the stack without the closed popup. The early returns
    // above skip it, so a popup that was not on the stack triggers none of it.
    CloseAction(closed);
}

void Popup_Manager::CloseAction(int index) {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    switch (index) {
        case PopupIndex::DailyReward:
            // An advert reward shown by the same popup was paid already.
            if (!root->m_adsRewardchk) {
                MyInfoSetting();
                TimeManager::Instance().DailySetting();
            }
            // Reset on both paths, so the next daily reward is paid out normally.
            root->m_adsRewardchk = false;
            break;
        case PopupIndex::Option:
            // The flag works as a receipt: the gold is added and saved while it is set, and
            // clearing it below keeps a later closing of the options from paying again.
            if (root->m_coupongoldechk) {
                root->m_GameData.MyGold += root->m_coupongold;
                SecurityPlayerPrefs::SetInt("MyGold", root->m_GameData.MyGold);
                SecurityPlayerPrefs::Save();
            }
            root->m_coupongoldechk = false;
            break;
        case PopupIndex::Shop:
            shoppopchk = false;
            break;
        case PopupIndex::AdFree:
            addfree_popupchk = false;
            break;
        case PopupIndex::Rate:
            root->m_ratepopchk = false;
            break;
        case PopupIndex::SpecialGift:
            if (WorldMapUI::instance != nullptr) WorldMapUI::instance->ShowDailyRewardGold();
            break;
        case PopupIndex::RewardTruck:
            // Needs another popup still open underneath and gameresultchk unset; only then is the
            // second result asked to update its play button.
            if (!popup_stack.empty() && !root->gameresultchk) {
                if (GameResultPop* result = GameResultAt(PopupIndex::SecondResult))
                    result->playbuttondisplay();
            }
            break;
        case PopupIndex::Notice:
            // The first notice seen with the thirtieth stage opened marks the special
            // mission as announced.
            if (StageItemManager::Instance().TotalnowStage == kSpecialNoticeStage &&
                !root->m_specialPopchk) {
                root->m_specialPopchk = true;
                SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
                SecurityPlayerPrefs::Save();
            }
            break;
        default:
            break;
    }
}

// Hands over what the daily reward popup holds. It reads the type, count and booster kind from the
// popup component, which is still there because popping only hides the object. Gold goes to the
// world map's display, while boosters are added and saved here.
void Popup_Manager::MyInfoSetting() {
    engine::GameObject* popup = popup_list[PopupIndex::DailyReward];
    const auto* reward = popup != nullptr ? popup->GetComponent<DailyRewardPop>() : nullptr;
    GameManager* root = GameManager::Instance;
    WorldMapUI* hud = WorldMapUI::instance;
    if (reward == nullptr || root == nullptr) return;
    switch (reward->DailyRewardtype) {
        case DailyRewardPop::Gold:
            if (hud != nullptr) hud->GoldSetting(reward->DailyRewardcnt);
            break;
        case DailyRewardPop::Booster: {
            GameData& progress = root->m_GameData;
            // The kind indexes a vector and forms a storage key, so one outside 0 to Kinds - 1 is
            // logged and nothing is paid.
            if (reward->itemtype < 0 || reward->itemtype >= ItemBuyPop::Kinds) {
                Debug::LogError("MyInfoSetting: no booster kind " +
                                std::to_string(reward->itemtype));
                break;
            }
            // A shorter list is padded with zeros up to Kinds, which makes the index below valid
            // and keeps the counts already there.
            if (progress.MyItemCnt.size() < ItemBuyPop::Kinds)
                progress.MyItemCnt.resize(ItemBuyPop::Kinds);
            int& owned = progress.MyItemCnt[static_cast<std::size_t>(reward->itemtype)];
            owned += reward->DailyRewardcnt;
            // Each kind has its own key: a reward of 2 for kind 1 with 3 owned saves 5 under
            // "MyItem1".
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(reward->itemtype), owned);
            SecurityPlayerPrefs::Save();
            if (hud != nullptr) hud->NextMovechk();
            break;
        }
        case DailyRewardPop::TruckUse:
            Debug::Log("Food truck Free Use:::::::::::::::::");
            if (hud != nullptr) hud->NextMovechk();
            break;
        default:
            break;
    }
}

void Popup_Manager::Update() {
    if (engine::Input::backKeyDown()) BackKey();
}

// Each stage ends the search for a receiver: a running tutorial takes the key even while touch is
// locked, an open popup keeps it from the map and the match, and only with nothing open does the
// game state decide.
void Popup_Manager::BackKey() {
    if (engine::Port<IStageFlow>::IsRegistered()) {
        IStageFlow* flow = engine::Port<IStageFlow>::Get();
        if (flow->isTutorial()) {
            flow->Tutorial_End();
            return;
        }
    }
    const GameManager* root = GameManager::Instance;
    // Touch is locked while a show is waiting, so the key cannot reach a popup that is stacked but
    // not yet visible.
    if (root == nullptr || !root->m_isTouch) return;
    if (!popup_stack.empty()) {
        const int top = popup_stack.back();
        const engine::GameObject* object = popup_list[static_cast<std::size_t>(top)];
        const auto* closer = object->GetComponent<Parent_Pop>();
        // A popup on its way out has answered already.
        if (closer != nullptr && closer->closing()) return;
        // A top popup without a BackClickPop swallows the key, because the return follows either
        // way.
        if (BackClickPop* pop = PopAt(top)) pop->BackButtonClick();
        return;
    }
    const MatchManager* match = MatchManager::Instance;
    switch (root->GetGameState()) {
        case GAMESTATE::WorldMap:
            Popup_Push(PopupIndex::GameQuit);
            break;
        case GAMESTATE::ThreeMatch:
            // Pausing is possible only while the match waits for a move or has been cleared; in
            // other steps the key does nothing.
            if (match != nullptr && (match->m_StepType == StepType::Wait ||
                                     match->m_MatchState == MatchState::GameClear)) {
                Popup_Push(PopupIndex::Pause);
            }
            break;
        default:
            break;
    }
}

bool Popup_Manager::isPopupAlive(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return false;
    const engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    // Both tests matter: a popup waiting to be shown is stacked but inactive, and one activated
    // outside the hub is active but not stacked.
    return popup != nullptr && popup->activeInHierarchy() &&
           std::find(popup_stack.begin(), popup_stack.end(), index) != popup_stack.end();
}

BackClickPop* Popup_Manager::PopAt(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return nullptr;
    engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr ? popup->GetComponent<BackClickPop>() : nullptr;
}

GameOverPop* Popup_Manager::GameOverAt(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return nullptr;
    engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr ? popup->GetComponent<GameOverPop>() : nullptr;
}

void Popup_Manager::SetItemBuyKind(int kind) {
    engine::GameObject* popup = popup_list[PopupIndex::ItemBuy];
    // Without the popup or its component the kind is dropped silently.
    if (auto* pop = popup != nullptr ? popup->GetComponent<ItemBuyPop>() : nullptr) {
        pop->itemkind = kind;
    }
}

void Popup_Manager::SetGameOver(int continueType, int failCnt) {
    GameOverPop* pop = GameOverAt(PopupIndex::GameOver);
    if (pop == nullptr) return;
    pop->continueType = continueType;
    pop->failCnt = failCnt;
}

GameResultPop* Popup_Manager::GameResultAt(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return nullptr;
    engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr ? popup->GetComponent<GameResultPop>() : nullptr;
}

void Popup_Manager::BackgroundUnderTop() {
    if (popup_bg == nullptr) return;
    // Set first so that an empty stack leaves the background at its resting depth.
    SetDepth(*popup_bg, kBackgroundDepth);
    if (popup_stack.empty()) return;
    const engine::GameObject* top = popup_list[static_cast<std::size_t>(popup_stack.back())];
    // A top popup at depth 20 puts the background at 19, above popups of lower depth and just
    // behind the top one.
    SetDepth(*popup_bg, DepthOf(*top) - 1);
}

int Popup_Manager::DepthOf(const engine::GameObject& popup) {
    const engine::UIPanel* panel = popup.GetComponent<engine::UIPanel>();
    // A popup without a panel counts as depth 0.
    return panel != nullptr ? panel->depth() : 0;
}

void Popup_Manager::SetDepth(engine::GameObject& object, int depth) {
    if (auto* panel = object.GetComponent<engine::UIPanel>()) panel->SetDepth(depth);
}
