#pragma once

#include <vector>

#include "data/enums/Directions.h"

class Board;

// The two cell lists gravity works from, worked out at every stage start once the panels
// are placed: the drop starts (downstream ends of the drop chains, where each frame's
// gravity pass begins) and the drop heads (where pieces enter the board).
class DropPaths {
public:
    // The cells the stage marked as drop starts, in index order; when none is marked, the
    // computed starts. `cells` are the 81 cells in index order.
    static std::vector<Board*> DropStarts(const std::vector<Board*>& cells);
    static std::vector<Board*> GetBoardDropStartSetting(const std::vector<Board*>& cells);
    // The downstream ends of the chain that `board` feeds, continued through warps; repeats
    // possible. Drop directions that loop end the walk at the repeated cell (logged once).
    static std::vector<Board*> FindListDropBoards(Board& board);
    // The other way to the drop starts: every cell (not blocked, not a warp entry) whose run of
    // holes below ends at the board's edge, a blocked cell or a warp exit.
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    static std::vector<Board*> GetlineDropStartSetting(const std::vector<Board*>& cells);
    // Cells none of whose drop sources is a cell that gives pieces (all are missing or
    // Creator_Empty spawners).
    static std::vector<Board*> GetGravitySetting(const std::vector<Board*>& cells);
};
