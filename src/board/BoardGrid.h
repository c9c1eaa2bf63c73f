#pragma once

#include <memory>
#include <vector>

#include "board/Board.h"

class IMatchContext;

// The 81 cells of a stage, made once, row by row, so that cell (x, y) is at x + 9y.
class BoardGrid {
public:
    explicit BoardGrid(IMatchContext* matchMgr);

    // The cell at column x and row y; none outside 0..8.
    Board* GetBoard(int x, int y) const;
    const std::vector<Board*>& Cells() const { return m_Cells; }

private:
    std::vector<std::unique_ptr<Board>> m_Owned;
    std::vector<Board*> m_Cells;
};
