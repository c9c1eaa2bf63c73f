/*
 * Builds the failure popup's widgets once, then refills them at each opening from the fail type
 * and failure count set beforehand. Init settles one continue offer and its price; a button press
 * goes by widget name through OnButton to a handler that acts on that stored offer. The free,
 * advert and gold paths meet in ContinuePlay, which returns to the stage and grants the bonus.
 * isClicked guards the payment and isContinuePlayed the continue, and Init resets both. The
 * managers and ports may be absent, so they are checked before use.
 */
#include "stage_ui/GameOverPop.h"

#include <string>
#include <tuple>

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
#include "engine/view/BoxCollider2D.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "match/mission/MissionManager.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/event/EventManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/RewardedAdPort.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/ports/EndPopupPort.h"

namespace {

constexpr int kTitleTextRow = 39;
constexpr int kReplayTextRow = 41;
constexpr int kContinueTextRow = 58;
// Stages up to this number continue for free.
constexpr int kFreeContinueStage = 20;
// Seconds between the opening of the popup and the notice for the result interstitial.
constexpr float kInterstitialDelay = 0.4f;
// Serves both as the location passed to the advert port and as the value logged for a finished
// advert, so a change affects both.
constexpr const char* kAdLocation = "5moveAD";
constexpr int kSpecialPackagePop = 35;
// The special packages are offered from this furthest stage index on.
constexpr int kSpecialIconStage = 30;

void PlayEffect(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

std::string Text(int row) {
    return PopupWidgets::Text(row);
}

bool RewardReady() {
    // Registration is tested first, so the port is dereferenced only when there is one.
    return engine::Port<RewardedAdPort>::IsRegistered() &&
           engine::Port<RewardedAdPort>::Get()->isRewardReady();
}

void RaiseResultInterstitial() {
    Zunik::Event::EventManager::Notify(Zunik::Event::EventEnum::ShowGameResultInterstitial);
}

// The fail reason's text row; 0 keeps the label as it is.
int FailReasonRow(int continueType) {
    // The types fall into the groups 0 to 2, 3 and 4, and 5 and 6, the same split ContinueSprite
    // makes; keep the two in step.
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
    // The step stops at 3: failures 1, 2, 3 and 9 ask for prices 1, 2, 3 and 3.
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

    title = PopupWidgets::AddTitle(self, "title", 52, 360);
    FailReasonInfo = PopupWidgets::AddText(self, "FailReasonInfo", 36, {0, 260});
    FailReasonInfo->SetMaxWidth(540);
    // The pictures all sit on the same spot, so Init must show no more than one of them.
    for (int i = 0; i < ContinueTypes; ++i) {
        engine::UISprite* picture = UITools::AddSprite(self, "continue" + std::to_string(i),
                                                       ContinueSprite(i), {200, 200}, 2);
        picture->transform().SetLocalPosition({0, 90, 0});
        continuelist[static_cast<std::size_t>(i)] = &picture->gameObject();
    }

    // The three continue buttons also share one position and rely on Init to show one at most.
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

    continueAds =
        &UITools::AddButton(self, "continueAds", "frame_orange", {320, 110}, 3)->gameObject();
    continueAds->transform().SetLocalPosition({0, -110, 0});
    continueAds_Label = UITools::AddLabel(*continueAds, "continueAds_Label", "", 40, 4);

    engine::UIButton* replayButton =
        UITools::AddButton(self, "replayclick", "frame_orange", {220, 100}, 3);
    replayButton->transform().SetLocalPosition({-130, -300, 0});
    replay = UITools::AddLabel(replayButton->gameObject(), "replay", "", 36, 4);
    m_MapLabel =
        PopupWidgets::AddCaptionButton(self, "GameoverExit", "frame_blue", {220, 100}, {130, -300});

    nowgold = PopupWidgets::AddMoneyBar(self, -510, "nowgold");
    Specialicon = &UITools::AddButton(self, "Specialicon", "special_package_icon", {110, 110}, 3)
                       ->gameObject();
    Specialicon->transform().SetLocalPosition({220, 90, 0});
    // The payment question is built before the styling and the handler hookup, so its buttons
    // already exist under this object when those calls run.
    BuildConfirm();
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

// The payment question over the popup, with its own dim layer so only its buttons answer.
void GameOverPop::BuildConfirm() {
    using engine::UITools;
    m_Confirm = UITools::AddChild(gameObject(), "ConfirmGold");
    engine::UISprite* dim = UITools::AddSprite(*m_Confirm, "Dim", "bg_black", {2400, 2400}, 6);
    dim->SetType(engine::UISpriteType::Sliced);
    dim->SetColor({0, 0, 0, 0.5f});
    dim->gameObject().AddComponent<engine::BoxCollider2D>();
    UITools::AddSprite(*m_Confirm, "Window", "popup_white", {520, 340}, 7)
        ->SetType(engine::UISpriteType::Sliced);
    m_ConfirmText = PopupWidgets::AddText(*m_Confirm, "ConfirmText", 34, {0, 60}, 8);
    m_ConfirmText->SetMaxWidth(460);
    // Each row ties a button's name, sprite and x position to the label member it fills. OnButton
    // compares the same names, so they must change together.
    for (auto [name, sprite, x, label] :
         {std::tuple{"ConfirmYes", "frame_green", 110.0f, &m_ConfirmYesLabel},
          std::tuple{"ConfirmNo", "frame_orange", -110.0f, &m_ConfirmNoLabel}}) {
        // The one-space caption holds the place until Init writes the text.
        engine::UIButton* button = UITools::AddButton(*m_Confirm, name, sprite, {190, 90}, 8, " ");
        button->transform().SetLocalPosition({x, -90, 0});
        *label = button->gameObject().FindChild("Label")->GetComponent<engine::UILabel>();
    }
    m_Confirm->SetActive(false);
}

// Dispatches by the widget names given in Build and BuildConfirm; a renamed widget would match no
// branch and its press would do nothing.
void GameOverPop::OnButton(const std::string& name) {
    if (!Open()) return;
    if (name == "ConfirmYes" || name == "ConfirmNo") {
        ConfirmGold(name == "ConfirmYes");
        return;
    }
    // The three continue buttons share one handler: m_Offer decides what happens, not the name
    // pressed.
    if (name == "continueFree" || name == "continueGold" || name == "continueAds") Click_Continue();
    if (name == "replayclick") replayclick();
    if (name == "GameoverExit") GameoverExit();
    if (name == "Specialicon") SpecialiconClick();
}

bool GameOverPop::Open() {
    auto* port = engine::Port<EndPopupPort>::Get();
    // With no port to ask, the popup counts as open and its buttons still answer.
    return port == nullptr || !port->IsClosing(gameObject());
}

bool GameOverPop::HasContinue() const {
    // Types 3 and 4 (a board without moves) have no continue bonus: paying for one would
    // only close the popup over a stage that cannot go on.
    return (continueType >= 0 && continueType <= 2) || continueType == 5 || continueType == 6;
}

// The order of the tests sets the priority. Type 3 gets None even on stage 5, and type 1 on stage
// 5 is Free. On stage 25 a first failure gets Advert if one is ready and Gold if not, while a
// second failure gets Gold either way.
GameOverPop::Offer GameOverPop::ChooseOffer() const {
    if (!HasContinue()) return Offer::None;
    if (MatchManager::Instance != nullptr &&
        MatchManager::Instance->m_StageIndex <= kFreeContinueStage)
        return Offer::Free;
    return failCnt == 1 && RewardReady() ? Offer::Advert : Offer::Gold;
}

void GameOverPop::Init() {
    // Cancels an interstitial delay still pending from an earlier opening, which would otherwise
    // notify during this one.
    StopAllCoroutines();
    isContinuePlayed = false;
    isClicked = false;
    // The steps further down only switch widgets on, so whatever an earlier opening showed has to
    // be hidden first.
    for (engine::GameObject* picture : continuelist) picture->SetActive(false);
    continueFree->SetActive(false);
    continueGold->SetActive(false);
    continueAds->SetActive(false);
    m_Confirm->SetActive(false);

    UpdateGold();
    auto* stages = engine::Port<EndPopupPort>::Get();
    const GameData* progress = PopupWidgets::Progress();
    // Takes all four purchases; without progress data it is false, so the icon then depends on the
    // stage alone.
    const bool soldOut = progress != nullptr && progress->Packageitem1buychk &&
                         progress->Packageitem2buychk && progress->Packageitem3buychk &&
                         progress->Packageitem4buychk;
    Specialicon->SetActive(stages != nullptr && stages->TotalnowStage() >= kSpecialIconStage &&
                           !soldOut);
    if (const int row = FailReasonRow(continueType); row != 0) FailReasonInfo->SetText(Text(row));
    // The bounds check keeps a type outside 0 to 6 from indexing past the array. Types 3 and 4 do
    // get a picture, although they get no continue button.
    if (continueType >= 0 && continueType < ContinueTypes) {
        continuelist[static_cast<std::size_t>(continueType)]->SetActive(true);
    }

    // Must precede the switch, which prints the price on the gold button. The stored value is also
    // what ConfirmGold charges later.
    continuePrice = ContinuePriceOf(failCnt);
    // Chosen once: the button pressed later charges what it shows now.
    m_Offer = ChooseOffer();
    switch (m_Offer) {
        case Offer::Free:
            continueFree->SetActive(true);
            continueFree_Label->SetText(Text(kContinueTextRow));
            break;
        case Offer::Advert:
            continueAds->SetActive(true);
            continueAds_Label->SetText(Text(kContinueTextRow));
            break;
        case Offer::Gold:
            continueGold->SetActive(true);
            continueGold_Price->SetText(engine::NumberFormat::FormatN0(continuePrice));
            continueGold_Label->SetText(Text(kContinueTextRow));
            break;
        // The continue buttons stay hidden as reset above, leaving the player replay and the way
        // to the map.
        case Offer::None:
            break;
    }

    // The port counts stages from 0, so stage 0 reads as 1; without a port the title shows 1 too.
    title->SetText(Text(kTitleTextRow) + " " +
                   std::to_string((stages != nullptr ? stages->nowplaystage() : 0) + 1));
    replay->SetText(Text(kReplayTextRow));
    m_MapLabel->SetText(Text(TextRows::Map));
    m_ConfirmYesLabel->SetText(Text(TextRows::Yes));
    m_ConfirmNoLabel->SetText(Text(TextRows::No));
    StartCoroutine(PlayButtonDisplay());
}

// Runs as a coroutine so that the popup is already filled in and usable while the delay passes.
engine::Routine GameOverPop::PlayButtonDisplay() {
    co_await engine::WaitForSeconds{kInterstitialDelay};
    RaiseResultInterstitial();
}

void GameOverPop::UpdateGold() {
    // Without a game manager the bar shows 0.
    const int gold =
        GameManager::Instance != nullptr ? GameManager::Instance->m_GameData.MyGold : 0;
    nowgold->SetText(engine::NumberFormat::FormatN0(gold));
}

void GameOverPop::Click_Continue() {
    PlayEffect("play_click");
    PlayEffect("buy");
    switch (m_Offer) {
        case Offer::Free:
            ContinuePlay();
            break;
        case Offer::Gold:
            continugoldchk();
            break;
        // Nothing continues at this point: the result comes later through EndAdCallback. The
        // callback holds this popup's pointer, so the popup must outlive the advert.
        case Offer::Advert:
            if (engine::Port<RewardedAdPort>::IsRegistered()) {
                engine::Port<RewardedAdPort>::Get()->ShowReward(
                    kAdLocation, [this](bool isSuccess) { EndAdCallback(isSuccess); });
            }
            break;
        case Offer::None:
            break;
    }
}

void GameOverPop::EndAdCallback(bool isSuccess) {
    Debug::Log(std::string("GameOverPop advert continue: ") + (isSuccess ? "paid" : "failed"));
    // An unsuccessful advert changes nothing in the popup, so the offer stays and can be pressed
    // again.
    if (!isSuccess) return;
    // The log carries -1 when there is no match manager to name the stage.
    const int stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_StageIndex : -1;
    StageAnalytics::Log(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, kAdLocation, stage);
    ContinuePlay();
}

// Takes no gold itself; it only opens the question that ConfirmGold answers. Once a payment has
// gone through, isClicked keeps the question from opening again.
void GameOverPop::continugoldchk() {
    if (isClicked) return;
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    GameData& progress = root->m_GameData;
    // Having exactly the price is enough: at a price of 900, a player with 900 is asked and one
    // with 899 is sent to the shop.
    if (progress.MyGold < continuePrice) {
        if (auto* port = engine::Port<PopupPort>::Get()) port->Popup_Push(PopupIndex::Shop);
        return;
    }
    std::string question = Text(TextRows::PayToContinue);
    // Swaps the three characters of the placeholder for the formatted price; a text without the
    // placeholder is shown unchanged.
    if (const std::size_t at = question.find("{0}"); at != std::string::npos) {
        question.replace(at, 3, engine::NumberFormat::FormatN0(continuePrice));
    }
    m_ConfirmText->SetText(question);
    m_Confirm->SetActive(true);
}

void GameOverPop::ConfirmGold(bool yes) {
    // The question closes on either answer and before any check, so a refusal leads back to the
    // popup with its offer intact.
    m_Confirm->SetActive(false);
    GameManager* root = GameManager::Instance;
    if (!yes || isClicked || root == nullptr) return;
    GameData& progress = root->m_GameData;
    // The gold may have gone elsewhere while the question was open.
    if (progress.MyGold < continuePrice) {
        if (auto* port = engine::Port<PopupPort>::Get()) port->Popup_Push(PopupIndex::Shop);
        return;
    }
    // Set ahead of the charge, so a further answer during this opening returns above instead of
    // paying twice.
    isClicked = true;
    // The charge is written to the saved preferences before the stage resumes: 2000 gold at a
    // price of 900 is stored as 1100 before the bonus is given.
    progress.MyGold -= continuePrice;
    SecurityPlayerPrefs::SetInt("MyGold", progress.MyGold);
    SecurityPlayerPrefs::Save();
    ContinuePlay();
}

void GameOverPop::ContinuePlay() {
    if (isContinuePlayed) return;
    // Raised before the calls below, so a repeated press or advert callback cannot grant the bonus
    // again.
    isContinuePlayed = true;
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
    if (MissionManager::Instance != nullptr) MissionManager::Instance->ContinueBonus(continueType);
}

void GameOverPop::replayclick() {
    if (MatchManager::Instance != nullptr) MatchManager::Instance->Analytics_GameEnd(false);
    // Replay leaves through the same ComeBackGame call as a continue, so this flag is set first
    // and is already in place when the popup closes.
    if (GameManager::Instance != nullptr) GameManager::Instance->m_replaychk = true;
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
    PlayEffect("play_click");
}

void GameOverPop::SpecialiconClick() {
    if (auto* port = engine::Port<PopupPort>::Get()) port->Popup_Push(kSpecialPackagePop);
}

// Runs for the map button and for the back key alike, and reports the game as not won before
// leaving.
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
    // Sent at once, without the delay used at opening, and before the popup is told to move away.
    RaiseResultInterstitial();
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}
