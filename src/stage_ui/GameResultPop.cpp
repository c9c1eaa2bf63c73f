/*
 * Grades a finished stage, stores and pays the result, then plays it back as stars and a gold
 * count. Build makes the widgets from Awake, and Init relies on them being there: it resets the
 * state, works out the stars, saves and pays, and then starts two routines. ResultStarAni reveals
 * the stars and puts their gold into remainGold; RewardGoldAnimation drains that into nowgold and
 * the label. The payout is complete before the first star shows, so a skip cannot change what was
 * earned. resultskipchk marks the reveal as over and is set by a background tap or by
 * ButtonDiaplay.
 */
#include "stage_ui/GameResultPop.h"

#include <algorithm>
#include <string>

#include "data/Debug.h"
#include "data/GameData.h"
#include "data/SSD.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "data/enums/AchievementType.h"
#include "engine/base/Math.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/NumberFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "match/MatchManager.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/event/EventManager.h"
#include "shell/ports/ShellPorts.h"
#include "shell/share/ShareScreenShot.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/ports/EndPopupPort.h"

namespace {

// Rows of the item-price table holding the gold of star 1, 2 and 3.
constexpr int kStarGoldRow = 7;
constexpr int kScoreTextRow = 57;
constexpr int kReplayTextRow = 41;
constexpr float kFirstStarDelay = 0.5f;
// Time each star's appearance takes before the next one shows.
constexpr float kStarInterval = 0.4f;
constexpr float kButtonDelay = 0.5f;

void PlayEffect(const std::string& clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

void SetScale(engine::GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

void RaiseResultInterstitial() {
    Zunik::Event::EventManager::Notify(Zunik::Event::EventEnum::ShowGameResultInterstitial);
}

}  // namespace

void GameResultPop::Awake() {
    Build();
}

void GameResultPop::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    // Under every other widget of the popup, so its buttons still get their taps.
    engine::UIButton* bg = UITools::AddButton(self, "BgClick", "bg_white", {2400, 2400}, 0);
    // Alpha 0 keeps the sheet invisible while it still works as a button; its name leads OnButton
    // to BgClickEvent.
    bg->SetDefaultColor({1, 1, 1, 0});
    engine::UISprite* window = UITools::AddSprite(self, "Window", "popup_white", {620, 900}, 1);
    window->SetType(engine::UISpriteType::Sliced);
    window->transform().SetLocalPosition({0, -20, 0});

    titletxt = PopupWidgets::AddTitle(self, "titletxt", 52, 370);
    for (int i = 0; i < StarCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // i - 1 centres the row: x is -170, 0 and 170 for stars 1 to 3. The middle star stands 25
        // higher and is larger.
        const engine::Vector3 at{static_cast<float>(i - 1) * 170.0f, i == 1 ? 235.0f : 210.0f, 0};
        const engine::Vector2 size = i == 1 ? engine::Vector2{150, 150} : engine::Vector2{120, 120};
        UITools::AddSprite(self, "StarSlot" + n, "star_gray", size, 2)
            ->transform()
            .SetLocalPosition(at);
        // The gold star has the place and size of its grey slot but lies one depth above it. Init
        // hides it, so the slot shows until the star is revealed.
        m_resultstar[static_cast<std::size_t>(i)] =
            &UITools::AddSprite(self, "m_resultstar" + n, "result_star_gold", size, 3)
                 ->gameObject();
        m_resultstar[static_cast<std::size_t>(i)]->transform().SetLocalPosition(at);
    }
    myscore = PopupWidgets::AddText(self, "myscore", 40, {0, 90});
    newscore = &PopupWidgets::AddText(self, "newscore", 30, {0, 40})->gameObject();

    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // The coin sits 40 left and the amount 25 right of the star's x, so star 1 has them at
        // -210 and -145.
        const float x = static_cast<float>(i - 1) * 170.0f;
        rewardgoldlist[slot] = &UITools::AddSprite(self, "rewardgoldlist" + std::to_string(i + 1),
                                                   "gold_coin", {56, 56}, 3)
                                    ->gameObject();
        rewardgoldlist[slot]->transform().SetLocalPosition({x - 40, -40, 0});
        rewardgoldtxtlist[slot] = PopupWidgets::AddText(
            self, "rewardgoldtxtlist" + std::to_string(i + 1), 30, {x + 25, -40});
    }
    UITools::AddSprite(self, "RewardGoldIcon", "gold_coin", {64, 64}, 3)
        ->transform()
        .SetLocalPosition({-90, -140, 0});
    rewardgold = PopupWidgets::AddText(self, "rewardgold", 48, {30, -140});
    rewardgold->SetBold(true);

    _MoneyBarLabel = PopupWidgets::AddMoneyBar(self, -540, "_MoneyBarLabel");

    m_MapLabel =
        PopupWidgets::AddCaptionButton(self, "PlayExit", "frame_blue", {190, 110}, {-205, -330});
    restart =
        &UITools::AddButton(self, "restart", "frame_orange", {190, 110}, 3, " ")->gameObject();
    // The result of FindChild is used unchecked, so the button must have a child named "Label".
    // Its real text comes from the table in Init.
    m_RestartLabel = restart->FindChild("Label")->GetComponent<engine::UILabel>();
    restart->transform().SetLocalPosition({0, -330, 0});
    nextlevel = &UITools::AddButton(self, "nextlevel", "frame_green", {190, 110}, 3)->gameObject();
    nextlevel->transform().SetLocalPosition({205, -330, 0});
    nextlabel = UITools::AddLabel(*nextlevel, "nextlabel", "", 40, 4);
    share = &UITools::AddButton(self, "share", "frame_blue", {130, 64}, 3, "Share")->gameObject();
    share->transform().SetLocalPosition({220, 370, 0});

    // These two calls come after the last AddButton because they work on what is already under
    // this object; a button added below them would be missed.
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

// With no port registered nothing can report a closing popup, so taps are let through.
bool GameResultPop::Open() {
    auto* port = engine::Port<EndPopupPort>::Get();
    return port == nullptr || !port->IsClosing(gameObject());
}

void GameResultPop::OnButton(const std::string& name) {
    if (!Open()) return;
    // These strings must match the names given to the buttons in Build. A button renamed in one
    // place only would still take taps but do nothing.
    if (name == "nextlevel") nextlevelclick();
    if (name == "restart") restartclick();
    if (name == "PlayExit") PlayExit();
    if (name == "BgClick") BgClickEvent();
    if (name == "share") OnClickShareScreenShot();
}

void GameResultPop::OnClickShareScreenShot() {
    if (ShareScreenShot::Instance != nullptr) ShareScreenShot::Instance->ShareImg();
}

void GameResultPop::Init() {
    // Ends routines left from an earlier showing. RewardGoldAnimation loops without end and would
    // go on changing nowgold and the label beside the new one.
    StopAllCoroutines();
    starcnt = 1;
    beforestarcnt = 0;
    bestStarCnt = 0;
    nowscore = 0;
    bestscore = 0;
    nowcnt = 0;
    rewardstarlist = {};
    totalrewardgold = 0;
    remainGold = 0;
    nowgold = 0;
    resultskipchk = false;
    bgclickcnt = 0;
    nextlevelclickchk = false;
    _isExit = false;
    restart->SetActive(false);
    nextlevel->SetActive(false);
    newscore->SetActive(false);
    // The reward-points icon takes the share button's place while that client runs.
    auto* platform = engine::Port<PlatformPort>::Get();
    share->SetActive(platform == nullptr || !platform->TolvexIsInit());
    GameManager* root = GameManager::Instance;
    if (root != nullptr) root->m_restatchk = false;

    auto* stages = engine::Port<EndPopupPort>::Get();
    // The stage number counts from 0, so 4 is shown as "Level 5". Without a port the title falls
    // back to "Level 1".
    titletxt->SetText("Level " +
                      std::to_string((stages != nullptr ? stages->nowplaystage() : 0) + 1));
    const std::string scoreText = TableDataManager::Instance()->GetLocalizeText(kScoreTextRow);
    m_RestartLabel->SetText(TableDataManager::Instance()->GetLocalizeText(kReplayTextRow));
    m_MapLabel->SetText(PopupWidgets::Text(TextRows::Map));
    nextlabel->SetText(PopupWidgets::Text(TextRows::Next));
    newscore->GetComponent<engine::UILabel>()->SetText(PopupWidgets::Text(TextRows::NewBest));
    ShowGoldLabel(0);
    for (engine::GameObject* star : m_resultstar) star->SetActive(false);
    // rewardachive hides the gold entries of stars held before, so a popup shown again needs all
    // three back first.
    for (int i = 0; i < StarCount; ++i) {
        rewardgoldlist[static_cast<std::size_t>(i)]->SetActive(true);
        rewardgoldtxtlist[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
    }

    MatchManager* match = MatchManager::Instance;
    GameData* progress = root != nullptr ? &root->m_GameData : nullptr;
    // Leaves before anything is saved or paid and before the reveal starts, so restart and
    // nextlevel stay hidden until a background tap shows them.
    if (match == nullptr || progress == nullptr) {
        Debug::LogError("GameResultPop: no stage to show the result of");
        myscore->SetText(scoreText + " 0");
        return;
    }
    const int stage = match->m_StageIndex;
    SSD record = progress->SSD_GetData(stage);
    // The old bests are kept aside before the record is overwritten: beforestarcnt decides what is
    // paid, and BestScorechk compares with bestscore.
    bestscore = record.BestScore;
    beforestarcnt = record.BestStartCnt;
    nowscore = match->GameScore;

    // The first star needs no score: a clear always earns it.
    if (match->m_CSD) {
        // Reaching a cutoff exactly counts. With cutoffs of 1000 and 2000, a score of 1500 gives 2
        // stars and a score of 2000 gives 3.
        if (nowscore >= match->m_CSD->scoreStar2) ++starcnt;
        if (nowscore >= match->m_CSD->scoreStar3) ++starcnt;
    }

    myscore->SetText(scoreText + " " + std::to_string(nowscore));
    // Taking the larger value keeps a weaker replay from lowering the record: 2 stars after an
    // earlier 3 leave 3 stored.
    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = std::max(starcnt, beforestarcnt);
    progress->SetBestStarCount(stage, record.BestStartCnt, false);
    progress->SSD_Save(stage, record);
    bestStarCnt = record.BestStartCnt;

    if (progress->MyBestScore < nowscore) root->GPGS_LeaderBoardUpdate(0, nowscore);

    // Both calls set preference values for gold, stars and the stage to open, so Save has to
    // follow them.
    rewardachive(progress);
    NextStageSetting(progress);
    SecurityPlayerPrefs::Save();
    // This total already includes the payout; only the rewardgold label counts up.
    _MoneyBarLabel->SetText(engine::NumberFormat::FormatN0(progress->MyGold));

    m_StarRoutine = StartCoroutine(ResultStarAni());
    RewardGoldRoutine = StartCoroutine(RewardGoldAnimation());
    PlayEffect("hiscore");
    PlayEffect("hiscore");
}

// Needs starcnt and beforestarcnt from Init, and its reset of totalrewardgold, which is added to
// here rather than set. `progress` lies inside GameManager::Instance, which is why the instance is
// used below without a null check.
void GameResultPop::rewardachive(GameData* progress) {
    // Stars reached before pay nothing again; a stored count out of range pays nothing.
    const bool pays = beforestarcnt >= 0 && beforestarcnt < StarCount;
    for (int i = 0; i < StarCount; ++i) {
        // With beforestarcnt 1 and starcnt 2 the list becomes 0, the price of star 2 and the price
        // of star 3. The sum below stops at starcnt, so only star 2 is paid.
        rewardstarlist[static_cast<std::size_t>(i)] =
            pays && i >= beforestarcnt ? PopupWidgets::BuyPrice(kStarGoldRow + i, "GameResultPop")
                                       : 0;
    }
    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        rewardgoldtxtlist[slot]->SetText("+" + std::to_string(rewardstarlist[slot]));
        if (i < beforestarcnt) {
            rewardgoldlist[slot]->SetActive(false);
            rewardgoldtxtlist[slot]->gameObject().SetActive(false);
        }
    }
    for (int i = 0; i < starcnt; ++i)
        totalrewardgold += rewardstarlist[static_cast<std::size_t>(i)];
    progress->MyGold += totalrewardgold;
    SecurityPlayerPrefs::SetInt("MyGold", progress->MyGold);

    // Star totals grow by the gain: going from 1 star to 3 adds 2 to each. An equal or weaker
    // replay leaves here, so gained is at least 1 below.
    if (beforestarcnt >= starcnt) return;
    const int gained = starcnt - beforestarcnt;
    progress->MyStar += gained;
    progress->MyRewardStar += gained;
    SecurityPlayerPrefs::SetInt("MyStar", progress->MyStar);
    SecurityPlayerPrefs::SetInt("MyRewardStar", progress->MyRewardStar);
    GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Star, progress->MyStar);
    GameManager::Instance->GPGS_LeaderBoardUpdate(3, progress->MyStar);
}

void GameResultPop::NextStageSetting(GameData* progress) {
    EndPopupPort* stages = engine::Port<EndPopupPort>::Get();
    if (stages == nullptr || !stages->nextplaychk()) return;
    GameManager& root = *GameManager::Instance;
    root.newstageclear = true;
    // With TotalnowStage() at 9, the leaderboard, the achievement and the saved CurrentStage all
    // get 10.
    root.GPGS_LeaderBoardUpdate(2, stages->TotalnowStage() + 1);
    root.GPGS_AchivenmentCompare(AchievementType::Stage, stages->TotalnowStage() + 1);
    // In this case the clear has been reported above, but the saved part and stage stay as they
    // were.
    if (stages->CheckLastStageItem()) return;
    // Saved ahead: the stage list opens it when the popup is left.
    SecurityPlayerPrefs::SetInt("CurrenPart", progress->CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", stages->TotalnowStage() + 1);
}

void GameResultPop::ShowGoldLabel(int gold) {
    rewardgold->SetText("+" + std::to_string(gold));
}

// With three stars they show at about 0.5, 0.9 and 1.3 seconds. The routine ends together with the
// last star, without a further interval, and hands over to laststarsetting.
engine::Routine GameResultPop::ResultStarAni() {
    co_await engine::WaitForSeconds{kFirstStarDelay};
    while (!resultskipchk && nowcnt < starcnt) {
        m_resultstar[static_cast<std::size_t>(nowcnt)]->SetActive(true);
        // The gold is only queued here; a value above 0 wakes RewardGoldAnimation. Between steps,
        // nowgold plus remainGold equals the gold of the first nowcnt stars.
        remainGold += rewardstarlist[static_cast<std::size_t>(nowcnt)];
        ++nowcnt;
        // nowcnt has already gone up, so the clips are "star1" to "star3".
        PlayEffect("star" + std::to_string(nowcnt));
        if (nowcnt == starcnt) {
            laststarsetting();
            co_return;
        }
        co_await engine::WaitForSeconds{kStarInterval};
    }
}

void GameResultPop::laststarsetting() {
    bgclickcnt = 1;
    if (resultskipchk) return;
    // The buttons appear at once. The routine started here does not show them: it ends the time
    // for skipping and raises the interstitial after kButtonDelay.
    playbuttondisplay();
    ShowEndButtons();
}

void GameResultPop::ShowEndButtons() {
    restart->SetActive(true);
    nextlevel->SetActive(true);
    if (GameManager::Instance != nullptr) {
        GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
    }
}

void GameResultPop::playbuttondisplay() {
    m_ButtonRoutine = StartCoroutine(ButtonDiaplay());
}

engine::Routine GameResultPop::ButtonDiaplay() {
    co_await engine::WaitForSeconds{kButtonDelay};
    // From here on BgClickEvent returns at its first line, so a late tap cannot raise the
    // interstitial a second time.
    resultskipchk = true;
    RaiseResultInterstitial();
}

engine::Routine GameResultPop::RewardGoldAnimation() {
    engine::GameObject& label = rewardgold->gameObject();
    while (true) {
        // Sleeps until a star brings gold. A star that pays 0 does not wake it, so it plays no
        // coin sound.
        co_await engine::WaitUntil{[this] { return remainGold > 0; }};
        // The step is fixed when a count begins, at a tenth of the gold but at least 1. For 25
        // gold it is 2: twelve frames add 2 and a last one adds 1, cut down by the min below. Gold
        // queued during the count is drained at the same step.
        const int step = std::max(remainGold / 10, 1);
        SetScale(label, 1.3f);
        while (remainGold > 0) {
            const int add = std::min(step, remainGold);
            nowgold += add;
            remainGold -= add;
            ShowGoldLabel(nowgold);
            co_await engine::NextFrame{};
        }
        PlayEffect("coin");
        SetScale(label, 1);
    }
}

void GameResultPop::BgClickEvent() {
    if (resultskipchk) return;
    resultskipchk = true;
    StopCoroutine(m_StarRoutine);
    // A count-up caught halfway would otherwise wake once more, find remainGold at 0 and play the
    // coin sound after the skip.
    StopCoroutine(RewardGoldRoutine);
    // The skip raises the interstitial in place of the buttons routine.
    StopCoroutine(m_ButtonRoutine);
    RaiseResultInterstitial();
    for (int i = 0; i < starcnt; ++i) m_resultstar[static_cast<std::size_t>(i)]->SetActive(true);
    // Sets the values the two routines would have ended with, so the label shows the full payout.
    nowcnt = starcnt;
    remainGold = 0;
    nowgold = totalrewardgold;
    ShowGoldLabel(totalrewardgold);
    // The count-up may have been stopped while the label was enlarged to 1.3.
    SetScale(rewardgold->gameObject(), 1);
    if (BestScorechk()) newscore->SetActive(true);
    ShowEndButtons();
}

void GameResultPop::nextlevelclick() {
    // A second tap must not ask the port to move the popup again; Init clears the flag for the
    // next showing.
    if (nextlevelclickchk) return;
    nextlevelclickchk = true;
    if (GameManager::Instance != nullptr) GameManager::Instance->m_playnextdir = true;
    PlayEffect("play_click");
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}

void GameResultPop::restartclick() {
    // Set before the port is called, so the flag is already up when ComeBackGame runs. Init lowers
    // it again.
    if (GameManager::Instance != nullptr) GameManager::Instance->m_restatchk = true;
    PlayEffect("play_click");
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
}

void GameResultPop::PlayExit() {
    // BackButtonClick calls this directly, without the Open check in OnButton, so the method needs
    // its own guard against repeats.
    if (_isExit) return;
    _isExit = true;
    RaiseResultInterstitial();
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}
