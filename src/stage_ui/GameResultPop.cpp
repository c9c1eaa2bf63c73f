#include "stage_ui/GameResultPop.h"

#include <algorithm>
#include <string>

#include "abilities/effects/Bezier.h"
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
#include "engine/tween/Tween.h"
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
#include "stage_ui/ResultStarAni.h"
#include "stage_ui/ScaleAni.h"
#include "stage_ui/StarBurst.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/ports/EndPopupPort.h"

namespace {

// Rows of the item-price table holding the gold of star 1, 2 and 3.
constexpr int kStarGoldRow = 7;
constexpr int kScoreTextRow = 57;
constexpr int kReplayTextRow = 41;
// Where the reward stars arc through on their way up: out to the right of the window.
constexpr float kFlightBulge = 300.0f;
constexpr float kTargetPulse = 1.2f;
constexpr float kTargetPulseTime = 0.1f;
constexpr engine::Vector3 kRewardStarTarget{-230, 370, 0};

std::string Formatted(const char* format, int value) {
    std::string text = format;
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(value));
    }
    return text;
}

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
    bg->SetDefaultColor({1, 1, 1, 0});
    engine::UISprite* window = UITools::AddSprite(self, "Window", "popup_white", {620, 900}, 1);
    window->SetType(engine::UISpriteType::Sliced);
    window->transform().SetLocalPosition({0, -20, 0});

    titletxt = PopupWidgets::AddTitle(self, "titletxt", 52, 370);
    BuildStars();
    myscore = PopupWidgets::AddText(self, "myscore", 40, {0, 90});
    newscore = &PopupWidgets::AddText(self, "newscore", 30, {0, 40})->gameObject();
    m_scaleani = newscore->AddComponent<ScaleAni>();
    for (std::size_t i = 0; i < m_newscoreeffect.size(); ++i) {
        const float x = i == 0 ? -150.0f : 150.0f;
        m_newscoreeffect[i] =
            StarBurst::Add(self, "m_newscoreeffect" + std::to_string(i + 1), {x, 40, 0}, 80, 5);
    }

    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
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
    m_RestartLabel = restart->FindChild("Label")->GetComponent<engine::UILabel>();
    restart->transform().SetLocalPosition({0, -330, 0});
    nextlevel = &UITools::AddButton(self, "nextlevel", "frame_green", {190, 110}, 3)->gameObject();
    nextlevel->transform().SetLocalPosition({205, -330, 0});
    nextlabel = UITools::AddLabel(*nextlevel, "nextlabel", "", 40, 4);
    share = &UITools::AddButton(self, "share", "frame_blue", {130, 64}, 3, "Share")->gameObject();
    share->transform().SetLocalPosition({220, 370, 0});
    BuildRewardStars();

    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

void GameResultPop::BuildStars() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    // Behind the stars and under the window's other widgets: a tap on it is the second
    // kind of skip.
    engine::UIButton* panel = UITools::AddButton(self, "StarPanel", "bg_white", {560, 180}, 1);
    panel->SetDefaultColor({1, 0.93f, 0.7f, 0.35f});
    panel->transform().SetLocalPosition({0, 240, 0});
    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i + 1);
        const engine::Vector3 at{static_cast<float>(i - 1) * 170.0f, i == 1 ? 235.0f : 210.0f, 0};
        const engine::Vector2 size = i == 1 ? engine::Vector2{150, 150} : engine::Vector2{120, 120};
        UITools::AddSprite(self, "StarSlot" + n, "star_gray", size, 2)
            ->transform()
            .SetLocalPosition(at);
        effectstar[slot] = StarBurst::Add(self, "effectstar" + n, at, size.x * 0.9f, 2);
        m_resultstar[slot] =
            &UITools::AddSprite(self, "m_resultstar" + n, "result_star_gold", size, 3)
                 ->gameObject();
        m_resultstar[slot]->transform().SetLocalPosition(at);
        m_StarAnis[slot] = m_resultstar[slot]->AddComponent<::ResultStarAni>();
        m_StarAnis[slot]->m_gameresultpop = this;
    }
}

void GameResultPop::BuildRewardStars() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    RewardStarEndPosObj = UITools::AddChild(self, "RewardStarEndPosObj");
    RewardStarEndPosObj->transform().SetLocalPosition(kRewardStarTarget);
    UITools::AddSprite(*RewardStarEndPosObj, "Icon", "result_star_gold", {60, 60}, 4);
    m_RewardStarLabel = PopupWidgets::AddText(*RewardStarEndPosObj, "RewardStarLabel", 32, {56, 0});
    for (int i = 0; i < StarCount; ++i) {
        m_ResultRewardStar[static_cast<std::size_t>(i)] =
            &UITools::AddSprite(self, "m_ResultRewardStar" + std::to_string(i + 1),
                                "result_star_gold", {70, 70}, 6)
                 ->gameObject();
        m_ResultRewardStar[static_cast<std::size_t>(i)]->SetActive(false);
    }
}

bool GameResultPop::Open() {
    auto* port = engine::Port<EndPopupPort>::Get();
    return port == nullptr || !port->IsClosing(gameObject());
}

void GameResultPop::OnButton(const std::string& name) {
    if (!Open()) return;
    if (name == "nextlevel") nextlevelclick();
    if (name == "restart") restartclick();
    if (name == "PlayExit") PlayExit();
    if (name == "BgClick") BgClickEvent();
    if (name == "StarPanel") BgClickEventback();
    if (name == "share") OnClickShareScreenShot();
}

void GameResultPop::OnClickShareScreenShot() {
    if (ShareScreenShot::Instance != nullptr) ShareScreenShot::Instance->ShareImg();
}

void GameResultPop::Init() {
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
    firstskipchk = false;
    secondskipchk = false;
    _PrvToalStarCount = 0;
    restart->SetActive(false);
    nextlevel->SetActive(false);
    newscore->SetActive(false);
    // The reward-points icon takes the share button's place while that client runs.
    auto* platform = engine::Port<PlatformPort>::Get();
    share->SetActive(platform == nullptr || !platform->TolvexIsInit());
    GameManager* root = GameManager::Instance;
    if (root != nullptr) root->m_restatchk = false;

    auto* stages = engine::Port<EndPopupPort>::Get();
    titletxt->SetText("Level " +
                      std::to_string((stages != nullptr ? stages->nowplaystage() : 0) + 1));
    const std::string scoreText = TableDataManager::Instance()->GetLocalizeText(kScoreTextRow);
    m_RestartLabel->SetText(TableDataManager::Instance()->GetLocalizeText(kReplayTextRow));
    m_MapLabel->SetText(PopupWidgets::Text(TextRows::Map));
    nextlabel->SetText(PopupWidgets::Text(TextRows::Next));
    newscore->GetComponent<engine::UILabel>()->SetText(PopupWidgets::Text(TextRows::NewBest));
    ShowGoldLabel(0);
    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_StarAnis[slot]->Stop();
        m_resultstar[slot]->SetActive(false);
        effectstar[slot]->Stop();
        m_ResultRewardStar[slot]->SetActive(false);
    }
    StopNewBestDisplay();
    m_scaleani->Scaleidlechk();
    for (int i = 0; i < StarCount; ++i) {
        rewardgoldlist[static_cast<std::size_t>(i)]->SetActive(true);
        rewardgoldtxtlist[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
    }

    MatchManager* match = MatchManager::Instance;
    GameData* progress = root != nullptr ? &root->m_GameData : nullptr;
    if (match == nullptr || progress == nullptr) {
        Debug::LogError("GameResultPop: no stage to show the result of");
        myscore->SetText(scoreText + " 0");
        m_RewardStarLabel->SetText("0");
        return;
    }
    const int stage = match->m_StageIndex;
    SSD record = progress->SSD_GetData(stage);
    bestscore = record.BestScore;
    beforestarcnt = record.BestStartCnt;
    nowscore = match->GameScore;

    // The first star needs no score: a clear always earns it.
    if (match->m_CSD) {
        if (nowscore >= match->m_CSD->scoreStar2) ++starcnt;
        if (nowscore >= match->m_CSD->scoreStar3) ++starcnt;
    }

    myscore->SetText(scoreText + " " + std::to_string(nowscore));
    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = std::max(starcnt, beforestarcnt);
    progress->SetBestStarCount(stage, record.BestStartCnt, false);
    progress->SSD_Save(stage, record);
    bestStarCnt = record.BestStartCnt;

    if (progress->MyBestScore < nowscore) root->GPGS_LeaderBoardUpdate(0, nowscore);

    _PrvToalStarCount = progress->MyRewardStar;
    rewardachive(progress);
    m_RewardStarLabel->SetText(std::to_string(_PrvToalStarCount));
    NextStageSetting(progress);
    SecurityPlayerPrefs::Save();
    _MoneyBarLabel->SetText(engine::NumberFormat::FormatN0(progress->MyGold));

    m_StarRoutine = StartCoroutine(ResultStarAni());
    RewardGoldRoutine = StartCoroutine(RewardGoldAnimation());
    PlayEffect("hiscore");
    PlayEffect("hiscore");
}

void GameResultPop::rewardachive(GameData* progress) {
    // Stars reached before pay nothing again; a stored count out of range pays nothing.
    const bool pays = beforestarcnt >= 0 && beforestarcnt < StarCount;
    for (int i = 0; i < StarCount; ++i) {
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
    root.GPGS_LeaderBoardUpdate(2, stages->TotalnowStage() + 1);
    root.GPGS_AchivenmentCompare(AchievementType::Stage, stages->TotalnowStage() + 1);
    if (stages->CheckLastStageItem()) return;
    // Saved ahead: the stage list opens it when the popup is left.
    SecurityPlayerPrefs::SetInt("CurrenPart", progress->CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", stages->TotalnowStage() + 1);
}

void GameResultPop::ShowGoldLabel(int gold) {
    rewardgold->SetText(Formatted(rewardGoldFormat_normal, gold));
}

engine::Routine GameResultPop::ResultStarAni() {
    co_await engine::WaitForSeconds{FirstStarDelay};
    if (!resultskipchk) ShowStar();
}

void GameResultPop::ShowStar() {
    const auto slot = static_cast<std::size_t>(nowcnt);
    m_resultstar[slot]->SetActive(true);
    m_StarAnis[slot]->Play();
    remainGold += rewardstarlist[slot];
    ++nowcnt;
}

void GameResultPop::ResultStarNext() {
    if (nowcnt < starcnt) ShowStar();
}

void GameResultPop::starEffect() {
    if (resultskipchk || firstskipchk) return;
    if (nowcnt > 0) {
        effectstar[static_cast<std::size_t>(nowcnt - 1)]->Play();
        if (beforestarcnt < starcnt) RewardStarAni();
    }
    PlayEffect("star" + std::to_string(nowcnt));
    Vib_Start();
    laststarsetting();
}

void GameResultPop::laststarsetting() {
    if (nowcnt != starcnt) return;
    bgclickcnt = 1;
    if (resultskipchk) return;
    playbuttondisplay();
    ShowEndButtons();
    // Shown at the end of a watched reveal, so a new best is never missed.
    if (BestScorechk() && !m_BestRoutine.running() && !newscore->activeSelf()) {
        m_BestRoutine = StartCoroutine(BestScoreDisplay());
    }
}

void GameResultPop::Vib_Start() {
    transform().SetLocalScale({VibScale, VibScale, 1});
    StopCoroutine(m_VibRoutine);
    m_VibRoutine = StartCoroutine(VibReturn());
}

engine::Routine GameResultPop::VibReturn() {
    co_await engine::WaitForSeconds{VibTime};
    Vib_End();
}

void GameResultPop::Vib_End() {
    transform().SetLocalScale(engine::Vector3::one());
}

void GameResultPop::RewardStarAni() {
    const int star = nowcnt - 1;
    // Only a star reached for the first time adds to the reward stars.
    if (beforestarcnt >= nowcnt) return;
    const auto slot = static_cast<std::size_t>(star);
    m_ResultRewardStar[slot]->transform().SetLocalPosition(
        m_resultstar[slot]->transform().localPosition());
    m_ResultRewardStar[slot]->SetActive(true);
    m_FlightRoutines[slot] = StartCoroutine(CO_RewardStarAni(star));
}

engine::Routine GameResultPop::CO_RewardStarAni(int star) {
    engine::Transform& flyer = m_ResultRewardStar[static_cast<std::size_t>(star)]->transform();
    const engine::Vector3 start = flyer.localPosition();
    const engine::Vector3 end = RewardStarEndPosObj->transform().localPosition();
    const engine::Vector3 middle{kFlightBulge, (start.y + end.y) / 2, 0};
    for (float t = 0; t < 1; t += engine::Time::deltaTime() * RewardStarSpeed) {
        flyer.SetLocalPosition(Bezier::Bezier2(start, middle, end, t));
        co_await engine::NextFrame{};
    }
    flyer.SetLocalPosition(end);
    ++_PrvToalStarCount;
    m_RewardStarLabel->SetText(std::to_string(_PrvToalStarCount));
    engine::Transform& target = RewardStarEndPosObj->transform();
    engine::Tween::Scale(target, kTargetPulse, kTargetPulseTime).OnComplete([&target] {
        engine::Tween::Scale(target, 1.0f, kTargetPulseTime);
    });
    flyer.gameObject().SetActive(false);
}

void GameResultPop::EndStarRewardLabelSetting() {
    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        StopCoroutine(m_FlightRoutines[slot]);
        m_ResultRewardStar[slot]->SetActive(false);
    }
    const GameData* progress = PopupWidgets::Progress();
    m_RewardStarLabel->SetText(std::to_string(progress != nullptr ? progress->MyRewardStar : 0));
}

engine::Routine GameResultPop::BestScoreDisplay() {
    co_await engine::WaitForSeconds{BestScoreDelay};
    PlayEffect("highscore");
    for (StarBurst* burst : m_newscoreeffect) {
        burst->Play();
        PlayEffect("hiscore");
        co_await engine::WaitForSeconds{BestScoreBeat};
    }
    newscore->SetActive(true);
    m_scaleani->ScaleAnichk();
}

void GameResultPop::StopNewBestDisplay() {
    StopCoroutine(m_BestRoutine);
    for (StarBurst* burst : m_newscoreeffect) burst->Stop();
}

void GameResultPop::ShowEndButtons() {
    restart->SetActive(true);
    nextlevel->SetActive(true);
    if (GameManager::Instance != nullptr) {
        GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
    }
}

void GameResultPop::playbuttondisplay() {
    if (m_ButtonRoutine.running()) return;
    m_ButtonRoutine = StartCoroutine(ButtonDiaplay());
}

engine::Routine GameResultPop::ButtonDiaplay() {
    co_await engine::WaitForSeconds{ButtonDelay};
    resultskipchk = true;
    RaiseResultInterstitial();
}

engine::Routine GameResultPop::RewardGoldAnimation() {
    engine::GameObject& label = rewardgold->gameObject();
    while (true) {
        co_await engine::WaitUntil{[this] { return remainGold > 0; }};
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

bool GameResultPop::ShowAllStars() {
    StopCoroutine(m_StarRoutine);
    bool hidden = false;
    for (int i = 0; i < StarCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_StarAnis[slot]->Stop();
        effectstar[slot]->Stop();
        if (i >= starcnt) continue;
        hidden = hidden || !m_resultstar[slot]->activeSelf();
        m_resultstar[slot]->SetActive(true);
    }
    nowcnt = starcnt;
    EndStarRewardLabelSetting();
    return hidden;
}

void GameResultPop::BgClickEvent() {
    if (resultskipchk) return;
    resultskipchk = true;
    StopCoroutine(RewardGoldRoutine);
    // The skip raises the interstitial in place of the buttons routine.
    StopCoroutine(m_ButtonRoutine);
    RaiseResultInterstitial();
    if (ShowAllStars()) Vib_Start();
    remainGold = 0;
    nowgold = totalrewardgold;
    ShowGoldLabel(totalrewardgold);
    SetScale(rewardgold->gameObject(), 1);
    StopNewBestDisplay();
    if (BestScorechk()) newscore->SetActive(true);
    ShowEndButtons();
}

void GameResultPop::BgClickEventback() {
    if (resultskipchk || secondskipchk) return;
    if (!firstskipchk) {
        firstskipchk = true;
        ShowAllStars();
        // The gold actually paid, not the three stars' gold.
        remainGold = 0;
        nowgold = totalrewardgold;
        ShowGoldLabel(nowgold);
        laststarsetting();
        Vib_Start();
        return;
    }
    secondskipchk = true;
    StopNewBestDisplay();
    if (BestScorechk()) {
        newscore->SetActive(true);
        m_scaleani->ScaleAnichk();
    }
    playbuttondisplay();
}
void GameResultPop::nextlevelclick() {
    if (nextlevelclickchk) return;
    nextlevelclickchk = true;
    if (GameManager::Instance != nullptr) GameManager::Instance->m_playnextdir = true;
    PlayEffect("play_click");
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}

void GameResultPop::restartclick() {
    if (GameManager::Instance != nullptr) GameManager::Instance->m_restatchk = true;
    PlayEffect("play_click");
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->ComeBackGame(gameObject());
}

void GameResultPop::PlayExit() {
    if (_isExit) return;
    _isExit = true;
    RaiseResultInterstitial();
    if (auto* port = engine::Port<EndPopupPort>::Get()) port->MoveToBottom(gameObject());
}
