#include "match/ai/AutoPlayer.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/ai/AutoPlayManager.h"
#include "match/view/BoardView.h"

namespace {

// Pointer moves of a swipe from the pressed piece onto its neighbour.
constexpr int kSwipeMoves = 6;

}  // namespace

AutoPlayer::AutoPlayer() = default;
AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::Update() {
    if (m_Ended) return;
    MatchRunner* runner = MatchRunner::Instance;
    const bool inStage = runner != nullptr && runner->Match().m_CSD.has_value();
    if (inStage) MeasureFrame(runner->Match());
    if (!m_Pending.empty()) {
        if (engine::InputSystem* input = engine::InputSystem::Current()) {
            input->QueuePointer(m_Pending.front().phase, m_Pending.front().screen);
        }
        m_Pending.pop_front();
        return;
    }
    if (PressStartButton() || !inStage) return;
    MatchManager& mgr = runner->Match();
    Observe(mgr);
    if (m_Ended) return;
    if (!mgr.TouchOpen() || !mgr.IsBoardStill() || mgr.IsFilling()) {
        m_RestFrames = 0;
        return;
    }
    if (m_RestFrames++ < m_ThinkFrames) return;
    m_RestFrames = 0;
    Decide(*runner);
}

// Frames count from the first one of play: loading the scene is no part of the stage.
void AutoPlayer::MeasureFrame(const MatchManager& mgr) {
    if (mgr.m_MatchState == MatchState::PrepareGame) {
        m_LastFrame.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (m_LastFrame) {
        const std::chrono::duration<double, std::milli> frame = now - *m_LastFrame;
        if (frame.count() > m_Result.heaviestFrameMs) m_Result.heaviestFrameMs = frame.count();
    }
    m_LastFrame = now;
}

bool AutoPlayer::PressStartButton() {
    for (const char* name : kStartButtons) {
        engine::GameObject* button = engine::GameObject::Find(name);
        if (button == nullptr || !button->activeInHierarchy()) continue;
        if (const auto point = engine::InputDriver::ScreenPointOf(*button)) {
            QueueTap(*point);
            return true;
        }
    }
    return false;
}

void AutoPlayer::Observe(MatchManager& mgr) {
    m_Result.stage = mgr.m_StageIndex;
    switch (mgr.m_MatchState) {
        case MatchState::GameClear:
            End(mgr, AutoPlayResult::Outcome::Clear);
            return;
        case MatchState::GameFail:
            End(mgr, mgr.m_FailType == FailType::TimeBombOver ? AutoPlayResult::Outcome::TimeBomb
                     : mgr.m_FailType == FailType::ShufflingOver
                         ? AutoPlayResult::Outcome::ShuffleFailed
                         : AutoPlayResult::Outcome::OutOfMoves);
            return;
        case MatchState::Playing: {
            const int movesLeft = mgr.m_CSD->limit_Move;
            if (m_LastMovesLeft >= 0 && movesLeft != m_LastMovesLeft) {
                ++m_Result.moves;
                m_IdleFrames = 0;
            }
            m_LastMovesLeft = movesLeft;
            m_Result.movesLeft = movesLeft;
            break;
        }
        case MatchState::BonusTime:
        case MatchState::Shuffling:
            // Progress of their own.
            m_IdleFrames = 0;
            break;
        case MatchState::PrepareGame:
            break;
    }
    if (++m_IdleFrames > m_SoftLockFrames) End(mgr, AutoPlayResult::Outcome::SoftLock);
}

void AutoPlayer::Decide(MatchRunner& runner) {
    MatchManager& mgr = runner.Match();
    if (!m_Ai || m_AiFor != &mgr) {
        m_Ai = std::make_unique<AutoPlayManager>(mgr, m_Seed);
        m_AiFor = &mgr;
    }
    m_Ai->FindMachDatas();
    const std::optional<AutoMatchData> choice = m_Ai->GetAutoMatchData();
    // A full jelly monster is sent once per turn by tapping it and then its target cell.
    const JellyMon* jelly = m_Ai->FullJellyMon();
    Board* target = m_Ai->JellyMonTarget();
    if (jelly != nullptr && jelly->m_Board != nullptr && target != nullptr &&
        m_JellyTriedAt != m_LastMovesLeft) {
        m_JellyTriedAt = m_LastMovesLeft;
        const auto from = PointOf(runner, jelly->m_Board);
        const auto to = PointOf(runner, target);
        if (from && to) {
            QueueTap(*from);
            QueueTap(*to);
            return;
        }
    }
    if (!choice || choice->SwapA == nullptr || choice->SwapB == nullptr) return;
    choice->PrintLog();
    const auto from = PointOf(runner, choice->SwapA->m_Board);
    const auto to = PointOf(runner, choice->SwapB->m_Board);
    if (from && to) QueueSwipe(*from, *to);
}

std::optional<engine::Vector2> AutoPlayer::PointOf(MatchRunner& runner, const Board* bd) const {
    if (bd == nullptr || runner.View() == nullptr) return std::nullopt;
    const engine::GameObject* cell = runner.View()->CellObject(bd);
    if (cell == nullptr) return std::nullopt;
    return engine::InputDriver::ScreenPointOf(*cell);
}

void AutoPlayer::QueueTap(engine::Vector2 point) {
    m_Pending.push_back({engine::InputSystem::PointerPhase::Down, point});
    m_Pending.push_back({engine::InputSystem::PointerPhase::Up, point});
}

void AutoPlayer::QueueSwipe(engine::Vector2 from, engine::Vector2 to) {
    m_Pending.push_back({engine::InputSystem::PointerPhase::Down, from});
    for (int i = 1; i <= kSwipeMoves; ++i) {
        const float t = static_cast<float>(i) / kSwipeMoves;
        m_Pending.push_back({engine::InputSystem::PointerPhase::Move,
                             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    m_Pending.push_back({engine::InputSystem::PointerPhase::Up, to});
}

void AutoPlayer::End(MatchManager& mgr, AutoPlayResult::Outcome outcome) {
    m_Ended = true;
    m_Result.outcome = outcome;
    if (outcome != AutoPlayResult::Outcome::Clear) m_Result.movesLeft = 0;
    m_Result.score = mgr.GameScore;
    const Stage& stage = *mgr.m_CSD;
    m_Result.stars = (mgr.GameScore >= stage.scoreStar1 ? 1 : 0) +
                     (mgr.GameScore >= stage.scoreStar2 ? 1 : 0) +
                     (mgr.GameScore >= stage.scoreStar3 ? 1 : 0);
    if (OnStageEnd) OnStageEnd(m_Result);
}
