#pragma once

#include <vector>

class Board;
class Stage;

// The first fill of a stage: the stage's pieces on every cell that waits for one, then
// recolouring of random-coloured pieces until no run or square is ready-made and no ring
// cell has a piece of its colour in a source. Making sure a move exists is left to the
// shuffle that follows.
//
// Call once at stage start, after the panels are placed:
//   BoardFill::FirstFill(matchMgr.m_ListBoard, stage);
// or in two parts, the pieces first and the recolouring later:
//   BoardFill::GenerateNewItems(cells, stage); ... BoardFill::RemoveRuns(cells, stage);
class BoardFill {
public:
    // The recolouring stops after this many passes; a stage whose colours cannot avoid
    // every run keeps the board it has then.
    static constexpr int MaxPasses = 100;

    // `cells` are the 81 cells in index order, their pieces drawing from the stage's
    // appearing colours. True when a pass found nothing left to recolour; false when runs
    // may remain (the pass bound was reached, or fewer than two colours appear).
    static bool FirstFill(const std::vector<Board*>& cells, const Stage& stage);
    // The recolouring part of the first fill, with the same answer.
    static bool RemoveRuns(const std::vector<Board*>& cells, const Stage& stage);

    // Some piece stands in a run or square ready to burst.
    static bool HasRun(const std::vector<Board*>& cells);

    // Places stage.items[j] in stage.colors[j] on every empty cell that may hold a piece.
    static void GenerateNewItems(const std::vector<Board*>& cells, const Stage& stage);
    // One recolouring pass in index order; true when it changed a colour.
    static bool MatchsCheckAndChange(const std::vector<Board*>& cells, const Stage& stage);
};
