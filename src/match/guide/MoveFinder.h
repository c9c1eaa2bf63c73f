#pragma once

#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"

class Board;
class MatchManager;

// Which swaps the board offers: a swap that makes a run, or else one that combines two
// special pieces. Feeds the shuffle (no move left) and the hint.
class MoveFinder {
public:
    explicit MoveFinder(const MatchManager& mgr) : m_Mgr(mgr) {}

    // No cell offers any swap.
    bool ShufflingCheck() const;
    // The neighbours `bd` could be swapped with to make a run, or else a combination.
    std::vector<Board*> GetCanSwitching(Board* bd) const;
    // A piece of `color` on `bd` would make a run of three, not looking toward `exception`
    // (where the piece comes from).
    static bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    static bool IsPossibleCombin(Board* a, Board* b);
    // The moving piece and the pieces it would match with, searched from the bottom-right;
    // else a combinable pair; else nothing.
    std::vector<Board*> GetHintBoard() const;
    // The pieces a piece of `color` on `bd` would match with (`bd` itself not among them).
    static std::vector<Board*> GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);

private:
    // The row and the column partners of a piece of `color` placed on `bd`.
    static void Partners(Board* bd, ColorType color, SQR_DIR exception, std::vector<Board*>& row,
                         std::vector<Board*>& column);

    const MatchManager& m_Mgr;
};
