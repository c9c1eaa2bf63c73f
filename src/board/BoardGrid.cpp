/*
 * Fills the grid in its constructor and keeps two parallel vectors, one owning the cells and one
 * of plain pointers for callers, which stay valid as long as the grid lives.
 */
#include "board/BoardGrid.h"

#include "board/MatchDefine.h"

BoardGrid::BoardGrid(IMatchContext* matchMgr) {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            auto cell = std::make_unique<Board>(matchMgr);
            cell->X = x;
            cell->Y = y;
            m_Cells.push_back(cell.get());
            m_Owned.push_back(std::move(cell));
        }
    }
}

Board* BoardGrid::GetBoard(int x, int y) const {
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return nullptr;
    return m_Cells[static_cast<std::size_t>(x + MatchDefine::MaxX * y)];
}
