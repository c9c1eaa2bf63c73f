/*
 * Restarts a stage, leaves it for the world map, and carries out what follows a clear or a
 * failure. Both outcomes update the saved stage record through m_GameData and reach the screens
 * through ports, which may be absent, so the bookkeeping also runs without them. On a clear the
 * failure count is reset and the analytics go out before a popup is chosen; on a failure the popup
 * is chosen from CountineFail before that count rises.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "data/DataManager.h"
#include "data/Debug.h"
#include "data/GameData.h"
#include "data/SSD.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IStageFlow.h"
#include "match/ports/IStageHud.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"

namespace {

// The continue offer of a time-bomb failure.
constexpr int kContinueTimeBomb = 5;

}  // namespace

void MatchManager::StartGame() {
    // Loading comes first, so a stage that cannot be read returns here before the match is
    // restarted.
    std::optional<Stage> loaded = DataManager::LoadStage(m_StageIndex, m_DataSet);
    if (!loaded) {
        Debug::LogError("StartGame: stage " + std::to_string(m_StageIndex) + " cannot be reloaded");
        return;
    }
    StartGame(*loaded);
    StageAnalytics::Log(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", m_StageIndex);
    // Depends on clears, not plays: "load" is logged again at each such start until the stage has
    // been cleared once.
    if (m_GameData != nullptr && m_GameData->SSD_GetData(m_StageIndex).TotalClearCnt == 0) {
        StageAnalytics::LogStageLevel(*m_GameData, "load", m_StageIndex);
    }
    if (m_Mission != nullptr) m_Mission->RestartSession();
}

void MatchManager::EndGame() {
    if (IStageFlow* flow = Flow()) flow->Tutorial_End();
    EndStageWork();
    if (m_GameField != nullptr) m_GameField->SetActive(false);
    if (GameManager::Instance != nullptr) GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::StageFailCount(bool isfail) {
    if (m_GameData == nullptr) return;
    // The record is a local copy, so the new count takes effect only through SSD_Save. A clear
    // writes 0, which makes the count one of failures in a row: fail, fail, clear, fail gives 1,
    // 2, 0, 1.
    SSD record = m_GameData->SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? record.FailCount + 1 : 0;
    m_GameData->SSD_Save(m_StageIndex, record);
}

bool MatchManager::isFailedStage() const {
    return m_GameData != nullptr && m_GameData->SSD_GetData(m_StageIndex).FailCount > 0;
}

void MatchManager::Anlytics_BonusTime() {
    if (!m_CSD) return;
    StageAnalytics::Log(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::move, m_CSD->limit_Move,
                        m_StageIndex);
}

namespace {

// The stage's booster uses, when there were any.
void LogBoostersUsed(int stage) {
    const IStageHud* hud = engine::Port<IStageHud>::Get();
    // Without a HUD the total counts as 0, so no event is sent.
    const int used = hud != nullptr ? hud->CashUseTotal() : 0;
    if (used > 0)
        StageAnalytics::Log(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::useitem, used, stage);
}

}  // namespace

void MatchManager::Analytics_GameEnd(bool isClear) {
    using E = FB_EVENT_NAME;
    using P = FB_EVENT_PARAM_NAME;
    const GameData* progress = m_GameData;
    const int stage = m_StageIndex;
    if (progress != nullptr) progress->SSD_TotalPlayCnt_Plus(stage);
    StageAnalytics::Log(E::STAGE, P::behavior, "play", stage);
    if (!isClear) {
        if (progress != nullptr) progress->SSD_TotalFailCnt_Plus(stage);
        StageAnalytics::Log(E::STAGE, P::behavior, "fail", stage);
        LogBoostersUsed(stage);
        return;
    }
    // Without progress data this stays 0, so the first-clear branch below, which dereferences
    // progress, is entered only when progress exists.
    const int clears = progress != nullptr ? progress->SSD_TotalClearCnt_Plus(stage) : 0;
    StageAnalytics::Log(E::STAGE, P::behavior, "clear", stage);
    StageAnalytics::Log(E::STAGE, P::score, GameScore, stage);
    // A clear is worth one star even without stage data. With thresholds of 2000 and 3000, a score
    // of 2500 gives 2 stars and 3000 gives 3, since reaching a threshold is enough.
    int stars = 1;
    if (m_CSD) {
        if (GameScore >= m_CSD->scoreStar2) ++stars;
        if (GameScore >= m_CSD->scoreStar3) ++stars;
    }
    StageAnalytics::Log(E::STAGE, P::star, stars, stage);
    if (clears == 1) {
        StageAnalytics::Log(E::STAGE, P::behavior, "clearcount", stage);
        StageAnalytics::LogStageLevel(*progress, "clear", stage);
    }
    if (stage == 15) {
        StageAnalytics::Log(E::STAGE_15_CLEAR, P::user, "check", stage);
        if (auto* port = engine::Port<PlatformPort>::Get()) port->TrackStage15Clear();
    }
    if (stage == 10) StageAnalytics::Log(E::STAGE_10_CLEAR, P::user, "check", stage);
    LogBoostersUsed(stage);
}

void MatchManager::GameClearEffects() {
    EndStageWork();
    SoundManager::Instance().StopBGM(true, 0.5f);
    StageFailCount(false);
    Analytics_GameEnd(true);
    PopupPort* popups = engine::Port<PopupPort>::Get();
    // The record and the analytics are already updated here; only the popups and the special
    // mission's progress depend on the port.
    if (popups == nullptr) return;
    popups->Popup_Pop(-1);
    GameManager* root = GameManager::Instance;
    if (root == nullptr || !root->m_specialmissionchk) {
        popups->Popup_Push(PopupIndex::GameResult);
        return;
    }
    GameData& progress = root->m_GameData;
    // The level is raised and stored before the popup is chosen, so the choice uses the new value:
    // going from 3 to 4 shows SpecialMission, from 4 to 5 MissionReward.
    progress.NowMissionLevel += 1;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", progress.NowMissionLevel);
    popups->Popup_Push(progress.NowMissionLevel > 4 ? PopupIndex::MissionReward
                                                    : PopupIndex::SpecialMission);
    root->m_specialmissionchk = false;
    root->m_specialmissionstart = false;
}

void MatchManager::GameFailEffects() {
    PopupPort* popups = engine::Port<PopupPort>::Get();
    // A missing popup port is treated as FailType::None, which keeps the cases from using a null
    // pointer while the counts below still rise.
    switch (popups != nullptr ? m_FailType : FailType::None) {
        case FailType::ShufflingOver:
            popups->Popup_Push(PopupIndex::ShuffleOver);
            break;
        case FailType::TimeBombOver:
            popups->SetGameOver(kContinueTimeBomb, CountineFail + 1);
            popups->Popup_Push(PopupIndex::GameOver);
            break;
        case FailType::Limit_Move:
            // The first argument stops at 2 while the second keeps growing: successive failures
            // pass (0, 1), (1, 2), (2, 3), (2, 4).
            popups->SetGameOver(std::min(CountineFail, 2), CountineFail + 1);
            popups->Popup_Push(PopupIndex::GameOver);
            break;
        case FailType::None:
            break;
    }
    // Raised after the switch because the offers above are worked out from the failures before
    // this one.
    CountineFail += 1;
    StageFailCount(true);
}
