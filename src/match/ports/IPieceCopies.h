#pragma once

class Board;
struct PieceFlight;

// The flying copies of pieces that a found shape sends into its new special piece, or that
// the jelly monster eats, or that a gimmick throws. The real pieces burst silently in place; the
// copies only show the flight. Drawn by the board view; without one they are not shown.
class IPieceCopies {
public:
    virtual ~IPieceCopies() = default;

    // A copy of the piece on `from` grows and flies into the piece on `origin`.
    virtual void MergeCopy(const Board& from, const Board& origin) = 0;
    // A copy of the piece on `from` grows, flies into the monster on `monster` and shrinks.
    virtual void EatCopy(const Board& from, const Board& monster) = 0;
    // A copy of a gimmick's thrown piece flies as `flight` says.
    virtual void FlyPiece(const PieceFlight& flight) = 0;
};
