#pragma once

#include <vector>

#include "board/BoardEffect.h"
#include "board/PieceFlight.h"
#include "board/TouchState.h"
#include "data/enums/ColorType.h"

class Board;
class Item;

// What the board needs of the stage runner: the grid and the stage's colour and combo
// state. The runner lives in a higher subsystem and implements this.
class IMatchContext {
public:
    virtual ~IMatchContext() = default;

    // The cell at column x and row y; none outside 0..8.
    virtual Board* GetBoard(int x, int y) const = 0;
    virtual const std::vector<ColorType>& AppearColor() const = 0;
    // Chance in tenths that the last appearing colour is drawn.
    virtual int CrazyColorProb() const = 0;
    virtual int ComboCount() const = 0;
    // A cell finished a burst: the board goes back to the Matching step.
    virtual void CellBurstDone() {}
    // A piece's burst effect over its cell, in its colour, at `scale` times its size.
    virtual void BrustEffect(const Board& /*at*/, ColorType /*color*/, float /*scale*/) {}
    // A gimmick's effect over a cell; `index` picks its variant.
    virtual void PlayEffect(BoardEffect /*effect*/, const Board& /*at*/, int /*index*/,
                            ColorType /*color*/) {}
    // Shows a piece copy thrown across the board; nothing is drawn without a board view.
    virtual void FlyPiece(const PieceFlight& /*flight*/) {}
    // Adds the points of one cell's burst to the stage score.
    virtual void ScoreTextShow(int /*score*/, Board* /*board*/, ColorType /*color*/) {}
    // Touches count only while the stage is played and waits for a move.
    virtual bool TouchOpen() const { return false; }
    // The runner's touch state: 0 swaps, 1 booster use, 2 jelly-monster drop, 3 fever bomb.
    virtual TouchState TouchMode() const { return TouchState::Switching; }
    virtual void SetTouchMode(TouchState /*mode*/) {}
    // A full jelly monster is selected (true) or deselected or flown (false): the HUD shows
    // or hides its hint.
    virtual void JellyMon_Select(bool /*var*/) {}
    // The number of the stage being played.
    virtual int StageIndex() const { return 0; }
    // A player move: A the pressed piece, B the neighbour it was swiped onto.
    virtual void RequestSwitching(Item* /*A*/, Item* /*B*/) {}
    // The stage is in its bonus time: timed gimmick pieces stop spawning.
    virtual bool IsBonusTime() const = 0;
    // A press in booster mode hands its cell to the chosen booster.
    virtual void CashItemUse(Board& /*board*/) {}
    // A press in fever-bomb mode offers its cell as the target.
    virtual void SelectFeverBoomTarget(Board& /*board*/) {}
    // In PVP play the runner reports a cell's own burst with the points collected there.
    virtual void SendItemBurst(Board& /*board*/, int /*score*/) {}
    // A drag may swap now: false in a PVP match while the opponent plays or touches are held.
    virtual bool SwipeAllowed() const { return true; }
};
