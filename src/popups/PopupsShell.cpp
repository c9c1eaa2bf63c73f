/*
 * Builds the popup layer of a stage scene and links it to the rest of the program through ports.
 * Registration binds the day timers and two stateless adapters once, then leaves a scene step that
 * finds the UI root and builds the popups under it. That step creates the hub first, then the dim
 * background, then each popup, hidden and stored at its fixed index. The adapters look up the hub,
 * the stage list or the popup's own Parent_Pop at each call, so they keep working when a scene and
 * its hub are replaced.
 */
#include "popups/PopupsShell.h"

#include <string>

#include "data/Debug.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"
#include "popups/GameQuitPop.h"
#include "popups/GateWayPop.h"
#include "popups/ItemBuyPop.h"
#include "popups/MissionPop.h"
#include "popups/MissionRewardPop.h"
#include "popups/NoticePop.h"
#include "popups/Parent_Pop.h"
#include "popups/PausePop.h"
#include "popups/Popup_Manager.h"
#include "popups/SpecialMissionPop.h"
#include "popups/StageClearPop.h"
#include "popups/StageFlow.h"
#include "popups/TimeManager.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/GameOverPop.h"
#include "stage_ui/GameResultPop.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

// Above every root screen and the stage HUD.
constexpr int kPopupDepth = 30;
// Has to stay above kPopupDepth, so that the notice is drawn over a popup it was opened from.
constexpr int kNoticeDepth = 40;
// What popup 14 offers: a board left without moves.
constexpr int kShuffleOverContinueType = 3;

// Lets the end-of-stage popups read the stage list and close themselves without knowing either
// class. Nothing is cached: each call goes to the current StageItemManager or to the Parent_Pop of
// the popup passed in.
class EndPopupServices : public EndPopupPort {
public:
    int nowplaystage() override { return StageItemManager::Instance().nowplaystage; }
    int TotalnowStage() override { return StageItemManager::Instance().TotalnowStage; }
    bool nextplaychk() override { return StageItemManager::Instance().nextplaychk; }
    void SetNextPlayChk(bool value) override { StageItemManager::Instance().nextplaychk = value; }
    bool CheckLastStageItem() override { return StageItemManager::Instance().CheckLastStageItem(); }
    void MoveToBottom(engine::GameObject& popup) override {
        if (Parent_Pop* parent = ParentOf(popup)) parent->MoveToBottom();
    }
    void ComeBackGame(engine::GameObject& popup) override {
        if (Parent_Pop* parent = ParentOf(popup)) parent->ComeBackGame();
    }
    bool IsClosing(const engine::GameObject& popup) override { return Parent_Pop::Closing(popup); }

private:
    // A popup without a Parent_Pop is logged and gives null; the callers then skip the close, so
    // the popup stays as it is.
    static Parent_Pop* ParentOf(engine::GameObject& popup) {
        auto* parent = popup.GetComponent<Parent_Pop>();
        if (parent == nullptr) Debug::LogError("Popup " + popup.name() + " has no Parent_Pop");
        return parent;
    }
};

// The ads-free offer as the world map asks for it on entry.
class MapPopupServices : public MapPopupsPort {
public:
    // Reading the mark also clears it: after one true answer the next call gives false until
    // SetAddDisplayChk sets it again. Without a hub nothing is pending.
    bool TakeAdDisplayPending() override {
        Popup_Manager* hub = Popup_Manager::INSTANCE();
        if (hub == nullptr || !hub->add_displaychk) return false;
        hub->add_displaychk = false;
        return true;
    }
    // Due from the eleventh stage on, for players with adverts, after the second and the
    // fourth full-screen advert, at most eight times.
    bool AddFreePopSetting() override {
        // Only reads the state and changes no counter. With three adverts shown the answer is no,
        // with four it can be yes; a display count of 0 to 7 passes, which makes the eight times.
        const GameManager* root = GameManager::Instance;
        if (root == nullptr) return false;
        const int shown = root->m_fulladdisplaycnt;
        return StageItemManager::Instance().TotalnowStage >= 10 && !root->m_GameData.AdsFreeChk &&
               root->m_addfreedisplaychk && (shown == 2 || shown == 4) &&
               root->m_GameData.AdsFreeDisplayCnt <= 7;
    }
};

// A hidden popup at its index, drawn above the screens, closed through its Parent_Pop.
template <class Pop>
Pop* AddPopup(Popup_Manager& hub, int index, const std::string& name) {
    // The object is a child of the hub, so it shares the hub's lifetime and popup_list can hold
    // plain pointers.
    engine::GameObject* object = engine::UITools::AddChild(hub.gameObject(), name);
    object->AddComponent<engine::UIPanel>()->SetDepth(kPopupDepth);
    // Parent_Pop has to carry the same index as the popup_list entry below, since the two together
    // tie the popup to its place in the hub.
    object->AddComponent<Parent_Pop>()->m_Index = index;
    auto* pop = object->AddComponent<Pop>();
    object->SetActive(false);
    // There is no range check here: the index must be below PopupIndex::Count, the size popup_list
    // is created with.
    hub.popup_list[static_cast<std::size_t>(index)] = object;
    return pop;
}

// Expects to run once for a scene's UI root. The hub comes first because every later step hangs
// its objects under it or writes into its fields.
void BuildPopups(engine::GameObject& uiRoot) {
    engine::GameObject* hubObject = engine::UITools::AddChild(uiRoot, "Popup_Manager");
    auto* hub = hubObject->AddComponent<Popup_Manager>();
    // The hub itself holds the registration, so the port entry lasts no longer than the hub of
    // this scene.
    hub->m_PopupPort = engine::Port<PopupPort>::Register(*hub);

    // Dims what lies under the frontmost popup and takes the touches meant for it.
    engine::GameObject* bg = engine::UITools::AddChild(*hubObject, "popup_bg");
    bg->AddComponent<engine::UIPanel>();
    // The sprite is 2400 by 2400, centred on the background object, to reach past the screen
    // edges; the collider on the same object is what catches the touches.
    engine::UISprite* dim = engine::UITools::AddSprite(*bg, "Dim", "bg_black", {2400, 2400}, 0);
    dim->SetType(engine::UISpriteType::Sliced);
    dim->SetColor({0, 0, 0, 0.6f});
    dim->gameObject().AddComponent<engine::BoxCollider2D>();
    bg->SetActive(false);
    hub->popup_bg = bg;

    AddPopup<GameOverPop>(*hub, PopupIndex::GameOver, "GameOverPop");
    AddPopup<MissionPop>(*hub, PopupIndex::Mission, "MissionPop");
    AddPopup<GateWayPop>(*hub, PopupIndex::GateWay, "GateWayPop");
    AddPopup<GameQuitPop>(*hub, PopupIndex::GameQuit, "GameQuitPop");
    // The same class serves two indexes; the continue type set here is what tells this second
    // instance apart from the one at PopupIndex::GameOver.
    AddPopup<GameOverPop>(*hub, PopupIndex::ShuffleOver, "GameOverPop_Shuffle")->continueType =
        kShuffleOverContinueType;
    AddPopup<ItemBuyPop>(*hub, PopupIndex::ItemBuy, "ItemBuyPop");
    AddPopup<StageClearPop>(*hub, PopupIndex::StageClear, "StageClearPop");
    AddPopup<PausePop>(*hub, PopupIndex::Pause, "PausePop");
    AddPopup<GameResultPop>(*hub, PopupIndex::GameResult, "GameResultPop");
    AddPopup<SpecialMissionPop>(*hub, PopupIndex::SpecialMission, "SpecialMissionPop");
    AddPopup<MissionRewardPop>(*hub, PopupIndex::MissionReward, "MissionRewardPop");
    // Asks over the others.
    AddPopup<NoticePop>(*hub, PopupIndex::Notice, "NoticePop")
        ->gameObject()
        .GetComponent<engine::UIPanel>()
        ->SetDepth(kNoticeDepth);
    hubObject->AddComponent<StageFlow>();
}

}  // namespace

void RegisterPopupsWithShell() {
    engine::Port<TimerPort>::RegisterForProgram(TimeManager::Instance());
    engine::Port<MapTimerPort>::RegisterForProgram(TimeManager::Instance());
    // Static, because the port keeps using the object after this function has returned; the same
    // holds for endPopups below.
    static MapPopupServices mapPopups;
    engine::Port<MapPopupsPort>::RegisterForProgram(mapPopups);
    static EndPopupServices endPopups;
    engine::Port<EndPopupPort>::RegisterForProgram(endPopups);
    AddThreematchPart([](GameManager& /*root*/) {
        // The root is looked up when the scene step runs, not at registration, as each scene
        // brings its own. Without one the error is logged and the scene gets no popups.
        engine::GameObject* uiRoot = engine::GameObject::Find("/UI Root");
        if (uiRoot == nullptr) {
            Debug::LogError("Popups: the scene has no UI root");
            return;
        }
        BuildPopups(*uiRoot);
    });
}
