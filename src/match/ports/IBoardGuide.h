#pragma once

class Board;

// What the idle board offers the player: the shuffle when no move is left, the focus pulse,
// the hint and the gravity arrows. Handed to the runner by the parts that draw them; without
// one the board is taken as playable and shows no help.
class IBoardGuide {
public:
    virtual ~IBoardGuide() = default;

    // Some swap can make a match or a combination.
    virtual bool ShufflingCheck() = 0;
    // Starts the reshuffle of the board.
    virtual void Shuffling() = 0;
    // Pulses the stage's focus cells; the runner's m_IsFocus holds while it runs.
    virtual void FocusShow() = 0;
    virtual void HintOffer() = 0;
    // Every cell drops in the default direction, so the arrows tell nothing.
    virtual bool useDefaultGravity() const = 0;
    // Plays the drop-direction arrow of a drop head.
    virtual void PlayGravity(Board& head) = 0;
};
