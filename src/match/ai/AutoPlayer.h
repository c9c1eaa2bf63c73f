#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/input/InputSystem.h"
#include "match/MatchState.h"
#include "match/ai/AutoPlayResult.h"

class AutoPlayManager;
class Board;
class MatchManager;
class MatchRunner;

// Plays the stage on screen with the board AI, through the same pointer input a person uses:
// it closes the goals popup when one shows, then presses the chosen piece and drags it onto
// its neighbour, one pointer event a frame. Reports once when the stage has ended, or as a
// soft-lock when the play stops making progress: no move accepted for a long time, or the
// same board coming back again and again with no move accepted in between.
class AutoPlayer : public engine::Behaviour {
public:
    AutoPlayer();
    ~AutoPlayer() override;

    // Seed of the AI's own random picks.
    unsigned m_Seed = 1;
    // Game frames without a move accepted or the stage state changing that count as a
    // soft-lock (two minutes of game time).
    int m_SoftLockFrames = 7200;
    // Times the player may meet the same board ready for a move, with no move accepted in
    // between, before it counts as a soft-lock: a swipe the board keeps refusing, or a board
    // on which the player finds no move and which the game does not shuffle.
    int m_BoardRepeats = 20;
    // Frames the board rests before each move, so that a watcher can follow the play.
    int m_ThinkFrames = 10;
    std::function<void(const AutoPlayResult&)> OnStageEnd;

    // Object names of the start buttons of popups that stand before play.
    static constexpr const char* kStartButtons[] = {"Click_MissionPop"};

protected:
    void Update() override;

private:
    struct PointerStep {
        engine::InputSystem::PointerPhase phase;
        engine::Vector2 screen;
    };

    void WatchFirstFill(MatchManager& mgr);
    void MeasureFrame(const MatchManager& mgr);
    bool PressStartButton();
    void Observe(MatchManager& mgr);
    void Progress();
    bool BoardCameBack(MatchManager& mgr);
    void Decide(MatchRunner& runner);
    void QueueTap(engine::Vector2 point);
    void QueueSwipe(engine::Vector2 from, engine::Vector2 to);
    std::optional<engine::Vector2> PointOf(MatchRunner& runner, const Board* bd) const;
    void End(MatchManager& mgr, AutoPlayResult::Outcome outcome);
    void SoftLock(MatchManager& mgr, std::string detail);

    std::unique_ptr<AutoPlayManager> m_Ai;
    const MatchManager* m_AiFor = nullptr;
    const MatchManager* m_FillWatched = nullptr;
    std::deque<PointerStep> m_Pending;
    std::optional<std::chrono::steady_clock::time_point> m_LastFrame;
    AutoPlayResult m_Result;
    bool m_Ended = false;
    int m_LastMovesLeft = -1;
    int m_JellyTriedAt = -1;
    int m_IdleFrames = 0;
    int m_RestFrames = 0;
    std::optional<MatchState> m_LastState;
    // Boards met ready for a move since the last accepted one, by their key.
    std::unordered_map<std::size_t, int> m_BoardsMet;
    // The player's last try, for a soft-lock's detail.
    std::string m_LastTry = "none";
};
