#include "stage_ui/GameOverPop.h"

#include "data/Debug.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/render/NumberFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/ports/EndPopupPort.h"

namespace {

constexpr int kTitleTextRow = 39;
constexpr int kReplayTextRow = 41;
constexpr int kContinueTextRow = 58;
// Stages up to this number continue for free.
constexpr int kFreeContinueStage = 20;

void PlayEffect(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

std::string Text(int row) {
    return TableDataManager::Instance()->GetLocalizeText(row);
}

// The fail reason's text row; 0 keeps the label as it is.
int FailReasonRow(int continueType) {
    switch (continueType) {
        case 0:
        case 1:
        case 2:
            return 44;
        case 3:
        case 4:
            return 46;
        case 5:
        case 6:
            return 47;
        default:
            return 0;
    }
}

// The gold price of a continue: later failures of a stage cost more.
int ContinuePriceOf(int failCnt) {
    return PopupWidgets::BuyPrice(failCnt == 1 ? 1 : failCnt == 2 ? 2 : 3, "GameOverPop");
}

// Pictures of the continue offers by type: extra moves, a reshuffle, reset time bombs.
const char* ContinueSprite(int type) {
    if (type <= 2) return "icon_continue_moves";
    if (type <= 4) return "icon_continue_shuffle";
    return "icon_continue_timebomb";
}

}  // namespace

void GameOverPop::Awake() {
    Build();
}

void GameOverPop::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    engine::UISprite* window = UITools::AddSprite(self, "Window", "popup_white", {620, 860}, 1);
    window->SetType(engine::UISpriteType::Sliced);

    title = PopupWidgets::AddText(self, "title", 52, {0, 360});
    title->SetBold(true);
    FailReasonInfo = PopupWidgets::AddText(self, "FailReasonInfo", 36, {0, 260});
    FailReasonInfo->SetMaxWidth(540);
    for (int i = 0; i < ContinueTypes; ++i) {
        engine::UISprite* picture = UITools::AddSprite(self, "continue" + std::to_string(i),
                                                       ContinueSprite(i), {200, 200}, 2);
        picture->transform().SetLocalPosition({0, 90, 0});
        continuelist[static_cast<std::size_t>(i)] = &picture->gameObject();
    }

    continueFree =
        &UITools::AddButton(self, "continueFree", "frame_green", {320, 110}, 3)->gameObject();
    continueFree->transform().SetLocalPosition({0, -110, 0});
    continueFree_Label = UITools::AddLabel(*continueFree, "continueFree_Label", "", 40, 4);

    continueGold =
        &UITools::AddButton(self, "continueGold", "frame_green", {320, 110}, 3)->gameObject();
    continueGold->transform().SetLocalPosition({0, -110, 0});
    continueGold_Label = UITools::AddLabel(*continueGold, "continueGold_Label", "", 36, 4);
    continueGold_Label->transform().SetLocalPosition({0, 20, 0});
    UITools::AddSprite(*continueGold, "PriceIcon", "gold_coin", {36, 36}, 4)
        ->transform()
        .SetLocalPosition({-50, -24, 0});
    continueGold_Price = UITools::AddLabel(*continueGold, "continueGold_Price", "", 30, 4);
    continueGold_Price->transform().SetLocalPosition({10, -24, 0});

    engine::UIButton* replayButton =
        UITools::AddButton(self, "replayclick", "frame_orange", {220, 100}, 3);
    replayButton->transform().SetLocalPosition({-130, -300, 0});
    replay = UITools::AddLabel(replayButton->gameObject(), "replay", "", 36, 4);
    UITools::AddButton(self, "GameoverExit", "frame_blue", {220, 100}, 3, "Map")
        ->transform()
        .SetLocalPosition({130, -300, 0});

    nowgold = PopupWidgets::AddMoneyBar(self, -510, "nowgold");
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

void GameOverPop::OnButton(const std::string& name) {
    if (name == "continueFree" || name == "continueGold") Click_Continue();
    if (name == "replayclick") replayclick();
    if (name == "GameoverExit") GameoverExit();
}

bool GameOverPop::HasContinue() const {
    // Types 3 and 4 (a board without moves) have no continue bonus: paying for one would
    // only close the popup over a stage that cannot go on.
    return (continueType >= 0 && continueType <= 2) || continueType == 5 || continueType == 6;
}

bool GameOverPop::FreeContinue() const {
    return MatchManager::Instance != nullptr &&
           MatchManager::Instance->m_StageIndex <= kFreeContinueStage;
}

void GameOverPop::Init() {
    isContinuePlayed = false;
    isClicked = false;
    for (engine::GameObject* picture : continuelist) picture->SetActive(false);
    continueFree->SetActive(false);
    continueGold->SetActive(false);

    UpdateGold();
    if (const int row = FailReasonRow(continueType); row != 0) FailReasonInfo->SetText(Text(row));
    if (continueType >= 0 && continueType < ContinueTypes) {
        continuelist[static_cast<std::size_t>(continueType)]->SetActive(true);
    }

    continuePrice = ContinuePriceOf(failCnt);
    if (HasContinue()) {
        if (FreeContinue()) {
            continueFree->SetActive(true);
            continueFree_Label->SetText(Text(kContinueTextRow));
        } else {
            // Rewarded adverts are never ready here, so the gold button is the offer.
            continueGold->SetActive(true);
            continueGold_Price->SetText(engine::NumberFormat::FormatN0(continuePrice));
            continueGold_Label->SetText(Text(kContinueTextRow));
        }
    }

    auto* stages = engine::Port<EndPopupPort>::Get();
    title->SetText(Text(kTitleTextRow) + " " +
                   std::to_string((stages != nullptr ? stages->nowplaystage() : 0) + 1));
    replay->SetText(Text(kReplayTextRow));
}

void GameOverPop::UpdateGold() {
    const int gold =
        GameManager::Instance != nullptr ? GameManager::Instance->m_GameData.MyGold : 0;
    nowgold->SetText(engine::NumberFormat::FormatN0(gold));
}

void GameOverPop::Click_Continue() {
    PlayEffect("play_click");
    PlayEffect("buy");
    if (!HasContinue()) return;
    if (FreeContinue()) {
        ContinuePlay();
        return;
    }
    continugoldchk();
}

void GameOverPop::continugoldchk() {
    if (isClicked) return;
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    GameData& progress = root->m_GameData;
    if (progress.MyGold < continuePrice) {
        if (auto* port = engine::Port<PopupPort>::Get()) port->Popup_Push(PopupIndex::Shop);
        return;
    }
    isClicked = true;
    progress.MyGold -= continuePrice;
    SecurityPlayerPrefs::SetInt("MyGold", progress.MyGold);
    SecurityPlayerPrefs::Save();
    ContinuePlay();
}

void GameOverPop::ContinuePlay() {
    if (isContinuePlayed) return;
    isContinuePlayed = true;
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
    if (MissionManager::Instance != nullptr) MissionManager::Instance->ContinueBonus(continueType);
}

void GameOverPop::replayclick() {
    if (MatchManager::Instance != nullptr) MatchManager::Instance->Analytics_GameEnd(false);
    if (GameManager::Instance != nullptr) GameManager::Instance->m_replaychk = true;
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
    PlayEffect("play_click");
}

void GameOverPop::GameoverExit() {
    if (MatchManager::Instance != nullptr) MatchManager::Instance->Analytics_GameEnd(false);
    PlayEffect("play_click");
    PlayEffect("buy");
    GameManager* root = GameManager::Instance;
    // After a new clear the opened stage stays the newest; otherwise the way back to the
    // map ends the newest-stage play.
    if (root != nullptr && !root->newstageclear) {
        root->playquitchk = true;
        if (auto* port = engine::Port<EndPopupPort>::Get()) port->SetNextPlayChk(false);
    }
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}
