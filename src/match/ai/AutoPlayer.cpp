/*
 * Plays a stage by feeding pointer events into the input system and reports the outcome. Update
 * sends queued events one per frame; with the queue empty it presses a start button if one shows,
 * lets Observe follow the match state, and calls Decide once the board has rested. Decide asks the
 * board AI for a move and queues it as taps or a swipe, so nothing here changes the board
 * directly. Progress is read from the count of moves left, and its absence ends the run as a
 * soft-lock. After End the object does nothing more.
 */
#include "match/ai/AutoPlayer.h"

#include <functional>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/panels/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDriver.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/ai/AutoPlayManager.h"
#include "match/fill/BoardFill.h"
#include "match/view/BoardView.h"

namespace {

// Pointer moves of a swipe from the pressed piece onto its neighbour.
constexpr int kSwipeMoves = 6;

// GameFail shares the final return, so the function also gives a name for a value outside the
// enum.
const char* StateName(MatchState state) {
    switch (state) {
        case MatchState::PrepareGame:
            return "PrepareGame";
        case MatchState::Playing:
            return "Playing";
        case MatchState::Shuffling:
            return "Shuffling";
        case MatchState::BonusTime:
            return "BonusTime";
        case MatchState::GameClear:
            return "GameClear";
        case MatchState::GameFail:
            break;
    }
    return "GameFail";
}

// The result depends on the order of the calls, so two boards with the same pieces in different
// cells get different keys, barring a rare collision.
void Mix(std::size_t& key, std::size_t value) {
    key ^= value + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
}

// What the player sees of the board: every cell's piece and panels, and the moves left.
std::size_t BoardKey(const MatchManager& mgr) {
    std::size_t key = std::hash<int>{}(mgr.m_CSD->limit_Move);
    for (const Board* bd : mgr.m_ListBoard) {
        if (bd->m_Item) {
            Mix(key, static_cast<std::size_t>(bd->m_Item->m_ItemType));
            Mix(key, static_cast<std::size_t>(bd->m_Item->m_Color));
            Mix(key, static_cast<std::size_t>(bd->m_Item->m_Value));
        } else {
            // An empty cell still mixes in a value, so that a gap keeps its place in the sequence.
            Mix(key, 0);
        }
        // Only panel types enter the key. A change inside a panel that keeps its type leaves the
        // board counted as the same one.
        for (const auto& panel : bd->m_ListPanel) {
            if (panel) Mix(key, static_cast<std::size_t>(panel->m_PanelType));
        }
    }
    return key;
}

std::string CellName(const Board* bd) {
    return std::to_string(bd->X) + "," + std::to_string(bd->Y);
}

}  // namespace

// Both are defined here because the header only forward-declares AutoPlayManager, and the
// unique_ptr member needs the full type to destroy it.
AutoPlayer::AutoPlayer() = default;
AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::Update() {
    if (m_Ended) return;
    MatchRunner* runner = MatchRunner::Instance;
    if (runner != nullptr) WatchFirstFill(runner->Match());
    const bool inStage = runner != nullptr && runner->Match().m_CSD.has_value();
    if (inStage) MeasureFrame(runner->Match());
    if (!m_Pending.empty()) {
        // Without an input system the step is still taken off the queue, so the gesture is lost
        // rather than held back. Frames spent on queued steps do not reach Observe and so do not
        // count as idle.
        if (engine::InputSystem* input = engine::InputSystem::Current()) {
            input->QueuePointer(m_Pending.front().phase, m_Pending.front().screen);
        }
        m_Pending.pop_front();
        return;
    }
    // A search for a start button is a walk over the whole scene, too dear for every frame of
    // play: it runs before play and before each move.
    const bool beforePlay = !inStage || runner->Match().m_MatchState == MatchState::PrepareGame;
    if ((beforePlay && PressStartButton()) || !inStage) return;
    MatchManager& mgr = runner->Match();
    Observe(mgr);
    if (m_Ended) return;
    // Any movement restarts the rest count, so the pause before a move is made of consecutive
    // still frames.
    if (!mgr.TouchOpen() || !mgr.IsBoardStill() || mgr.IsFilling()) {
        m_RestFrames = 0;
        return;
    }
    // With m_ThinkFrames at 10, ten still frames return here and the eleventh goes on to the move.
    if (m_RestFrames++ < m_ThinkFrames) return;
    m_RestFrames = 0;
    if (PressStartButton()) return;
    Decide(*runner);
}

// The first fill's end runs the first turn at once, which may start bursting a ready-made
// run: the board is looked at just before that turn.
void AutoPlayer::WatchFirstFill(MatchManager& mgr) {
    // Each manager is wrapped once. Without this check every frame would wrap the callback again
    // around the previous wrapper.
    if (m_FillWatched == &mgr) return;
    m_FillWatched = &mgr;
    // The earlier callback is moved into the new one and still runs, after the check. The player
    // may be gone by then, so its reference is tested first; the manager owns the callback and can
    // be captured by reference.
    mgr.FirstFillEnded = [self = engine::Ref<AutoPlayer>(this), &mgr,
                          turn = std::move(mgr.FirstFillEnded)] {
        if (self) self->m_Result.firstFillRun = BoardFill::HasRun(mgr.m_ListBoard);
        if (turn) turn();
    };
}

// Frames count from the first one of play: loading the scene is no part of the stage.
void AutoPlayer::MeasureFrame(const MatchManager& mgr) {
    // Dropping the last time stamp makes the first frame of play only set a start point, so it
    // gives no measurement.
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

// Follows the match from frame to frame: ends the run on a final state, counts accepted moves, and
// watches for idling. It reads the stage data, so Update calls it only inside a stage.
void AutoPlayer::Observe(MatchManager& mgr) {
    m_Result.stage = mgr.m_StageIndex;
    if (m_LastState != mgr.m_MatchState) {
        m_LastState = mgr.m_MatchState;
        m_IdleFrames = 0;
    }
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
        case MatchState::Playing:
        case MatchState::BonusTime: {
            // Bonus time spends the moves left on bonus pieces.
            const bool playing = mgr.m_MatchState == MatchState::Playing;
            const int movesLeft = mgr.m_CSD->limit_Move;
            // The value -1 means no count has been read yet, so the first reading is not taken for
            // a move. Going from 20 to 19 then counts one. In bonus time a change still proves
            // progress, but neither moves nor the reported moves left are updated.
            if (m_LastMovesLeft >= 0 && movesLeft != m_LastMovesLeft) {
                if (playing) ++m_Result.moves;
                Progress();
            }
            m_LastMovesLeft = movesLeft;
            if (playing) m_Result.movesLeft = movesLeft;
            break;
        }
        case MatchState::Shuffling:
            // It ends by itself, with a move found or the stage failed.
            m_IdleFrames = 0;
            break;
        case MatchState::PrepareGame:
            break;
    }
    if (++m_IdleFrames > m_SoftLockFrames) {
        SoftLock(mgr, "no move accepted in " + std::to_string(m_SoftLockFrames) +
                          " frames (state " + StateName(mgr.m_MatchState) +
                          (mgr.IsBoardStill() ? ", board still" : ", board moving") +
                          (mgr.TouchOpen() ? ", touch open" : ", touch closed") +
                          "; last try: " + m_LastTry + ")");
    }
}

void AutoPlayer::Progress() {
    m_IdleFrames = 0;
    m_BoardsMet.clear();
}

// Counts how often this board was met since the last accepted move. With m_BoardRepeats at 20, the
// twentieth meeting is still allowed and the next one ends the run.
bool AutoPlayer::BoardCameBack(MatchManager& mgr) {
    const int met = ++m_BoardsMet[BoardKey(mgr)];
    if (met <= m_BoardRepeats) return false;
    SoftLock(mgr, "the same board came back " + std::to_string(met) +
                      " times with no move accepted (" + std::to_string(mgr.m_CSD->limit_Move) +
                      " moves left; last try: " + m_LastTry + ")");
    return true;
}

void AutoPlayer::Decide(MatchRunner& runner) {
    MatchManager& mgr = runner.Match();
    if (BoardCameBack(mgr)) return;
    // The AI is kept between moves so that its random sequence carries on, and rebuilt only when
    // the match manager is a different one.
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
        // Noted before the points are looked up, so a monster or target off the screen is not
        // tried again until the moves left change; this turn falls through to the ordinary swap.
        m_JellyTriedAt = m_LastMovesLeft;
        const auto from = PointOf(runner, jelly->m_Board);
        const auto to = PointOf(runner, target);
        if (from && to) {
            m_LastTry =
                "jelly monster at " + CellName(jelly->m_Board) + " sent to " + CellName(target);
            QueueTap(*from);
            QueueTap(*to);
            return;
        }
    }
    // Giving up here queues nothing. The same board will come up again after the next rest, and
    // BoardCameBack ends the run if that goes on.
    if (!choice || choice->SwapA == nullptr || choice->SwapB == nullptr) {
        m_LastTry = "no move found";
        return;
    }
    choice->PrintLog();
    const Board* a = choice->SwapA->m_Board;
    const Board* b = choice->SwapB->m_Board;
    const auto from = PointOf(runner, a);
    const auto to = PointOf(runner, b);
    if (!from || !to) {
        m_LastTry = "a swap off the screen";
        return;
    }
    // Both cells are known to exist at this point, since PointOf gives no point for a null one.
    m_LastTry = "swap " + CellName(a) + " with " + CellName(b);
    QueueSwipe(*from, *to);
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

// Eight events, and so eight frames: press, six moves, release. For x from 100 to 160 the moves
// land on 110, 120 and so on up to 160, so the pointer is already on the target when it is
// released.
void AutoPlayer::QueueSwipe(engine::Vector2 from, engine::Vector2 to) {
    m_Pending.push_back({engine::InputSystem::PointerPhase::Down, from});
    for (int i = 1; i <= kSwipeMoves; ++i) {
        const float t = static_cast<float>(i) / kSwipeMoves;
        m_Pending.push_back({engine::InputSystem::PointerPhase::Move,
                             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    m_Pending.push_back({engine::InputSystem::PointerPhase::Up, to});
}

// The ended flag is set first and the callback runs last, so the listener gets a finished result.
// Moves left are kept only for a cleared stage. Each star threshold reached adds one star, and
// reaching it exactly is enough.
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

void AutoPlayer::SoftLock(MatchManager& mgr, std::string detail) {
    // The detail has to be stored before End, which hands the result to the listener at once.
    m_Result.detail = std::move(detail);
    End(mgr, AutoPlayResult::Outcome::SoftLock);
}
