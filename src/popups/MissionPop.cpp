/*
 * Shows a stage's goals and starts the match once the popup has left. Awake builds four menus, one
 * per goal count; Init sets the fixed texts, and MissioninfoSetting picks one menu and fills it
 * from the stage. The start button, the back key and a finished advert all lead to
 * Click_MissionPop, which starts the slide, and the slide's end calls Mission_Pop, where the match
 * is set to Playing.
 */
#include "popups/MissionPop.h"

#include <algorithm>
#include <string>

#include "data/Debug.h"
#include "data/stage/Stage.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "match/mission/MissionManager.h"
#include "popups/Parent_Pop.h"
#include "popups/Popup_Manager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/RewardedAdPort.h"
#include "stage_ui/GoalItem.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"

namespace {

constexpr int kTitleRow = 42;
constexpr int kStartRow = 143;
constexpr float kIconScale = 2.4f;
constexpr float kIconGap = 130.0f;
constexpr const char* kAdLocation = "AddMoveAD";

std::string Filled(std::string text, int value) {
    // Only the first {0} is replaced: "{0} moves" with 20 gives "20 moves". Text without the mark
    // is returned unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

void MissionPop::Awake() {
    Build();
}

void MissionPop::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {600, 640});
    title = PopupWidgets::AddTitle(self, "title", 56, 250);
    for (int m = 0; m < MenuCount; ++m) {
        engine::GameObject* menu = UITools::AddChild(self, "missionmenu" + std::to_string(m));
        menu->transform().SetLocalPosition({0, 100, 0});
        // Centres the row of icons: menu 1 has its two at -65 and 65, while menu 3 starts at -195
        // and ends at 195.
        const float left = -kIconGap * static_cast<float>(m) / 2;
        for (int i = 0; i <= m; ++i) {
            engine::GameObject* icon = UITools::AddChild(*menu, "micon" + std::to_string(i));
            icon->transform().SetLocalPosition({left + kIconGap * static_cast<float>(i), 0, 0});
            icon->transform().SetLocalScale({kIconScale, kIconScale, 1});
            auto* goal = icon->AddComponent<GoalItem>();
            goal->Build(3);
            // The HUD's light count would vanish on the white window.
            goal->CountLabel->SetColor(PopupWidgets::TextColor);
            missionmenu[static_cast<std::size_t>(m)].push_back(goal);
        }
        m_Menus[static_cast<std::size_t>(m)] = menu;
    }
    missionDesc = PopupWidgets::AddText(self, "missionDesc", 40, {0, -30});

    _AdObj = UITools::AddChild(self, "_AdObj");
    m_AdLabel = PopupWidgets::AddCaptionButton(*_AdObj, "Click_MoveAdd_AD", "frame_orange",
                                               {500, 80}, {0, -130});
    m_StartLabel = PopupWidgets::AddCaptionButton(self, "Click_MissionPop", "frame_green",
                                                  {300, 110}, {0, -240});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

void MissionPop::OnButton(const std::string& name) {
    if (name == "Click_MoveAdd_AD") Click_MoveAdd_AD();
    if (name == "Click_MissionPop") Click_MissionPop();
}

void MissionPop::Init() {
    title->SetText(PopupWidgets::Text(kTitleRow));
    m_StartLabel->SetText(PopupWidgets::Text(kStartRow));
    m_AdLabel->SetText(Filled(PopupWidgets::Text(TextRows::MoveAdvert), _ADMoveCount));
}

void MissionPop::MissioninfoSetting(const Stage& stage) {
    for (engine::GameObject* menu : m_Menus) menu->SetActive(false);
    missionDesc->SetText(Filled(PopupWidgets::Text(TextRows::MoveCount), stage.limit_Move));
    if (stage.missionInfo.empty()) {
        Debug::LogError("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    // The empty case has returned above, so the -1 cannot wrap around. Two goals give menu 1; six
    // are capped at four and give menu 3, which shows the first four.
    const std::size_t menu = std::min<std::size_t>(stage.missionInfo.size(), MenuCount) - 1;
    m_Menus[menu]->SetActive(true);
    const std::vector<GoalItem*>& icons = missionmenu[menu];
    // Bounded by the icons: the chosen menu has no more of them than the stage has goals, so the
    // index stays within missionInfo.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetInfo(stage.missionInfo[i], 0);
    const bool offered = engine::Port<RewardedAdPort>::IsRegistered() &&
                         engine::Port<RewardedAdPort>::Get()->isRewardReady();
    _AdObj->SetActive(offered);
}

void MissionPop::Click_MoveAdd_AD() {
    if (!engine::Port<RewardedAdPort>::IsRegistered() || Parent_Pop::Closing(gameObject())) return;
    engine::Port<RewardedAdPort>::Get()->ShowReward(
        kAdLocation, [this](bool isSuccess) { EndAdCallback(isSuccess); });
}

void MissionPop::EndAdCallback(bool isSuccess) {
    if (!isSuccess) return;
    // Hidden at once so the offer cannot be taken again while the popup slides out.
    _AdObj->SetActive(false);
    if (MissionManager::Instance != nullptr) {
        // The moves are added before the popup closes, so they are in place when play starts.
        MissionManager::Instance->AD_MoveAddCnt(MissionManager::MoveAddType::None, _ADMoveCount);
    }
    Click_MissionPop();
    const int stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_StageIndex : -1;
    StageAnalytics::Log(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, kAdLocation, stage);
}

void MissionPop::Click_MissionPop() {
    if (auto* closer = GetComponent<Parent_Pop>()) {
        // Mission_Pop runs as the callback of the slide, so play does not start under a popup
        // still on screen.
        closer->Close(Parent_Pop::Motion::Down, [this] { Mission_Pop(); });
    }
    Popup_Manager* hub = Popup_Manager::INSTANCE();
    if (hub != nullptr && hub->isPopupAlive(PopupIndex::Notice)) hub->Popup_Pop(PopupIndex::Notice);
}

void MissionPop::Mission_Pop() {
    // Done before the match is looked up, so the popup is taken off even when there is no match to
    // start.
    if (auto* closer = GetComponent<Parent_Pop>()) closer->Popup_pop();
    MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    match->TutorialCheck();
    match->SetMatchState(MatchState::Playing);
}

void MissionPop::BackButtonClick() {
    // The back key starts the stage just as the start button does; the offer is withdrawn first so
    // it cannot be pressed during the slide.
    _AdObj->SetActive(false);
    Click_MissionPop();
}
