#pragma once

#include <vector>

#include "data/enums/ItemType.h"
#include "engine/core/Routine.h"
#include "match/steps/BaseStep.h"

class Board;
class JellyMon;

// Bursts, cascades and match detection until the board is still.
class MatchingStep : public BaseStep {
public:
    using BaseStep::BaseStep;

    // Some run burst since the step last looked.
    static inline bool MatchBrust = false;

    void Step_Init() override;
    void Step_Process() override;

    // One full test over the cells (index order): finds shapes, chooses each shape's
    // special piece, marks the shapes' cells and hands them to the runner to burst.
    void CheckMatchCondition(const std::vector<Board*>& boards);
    // Tests one pass's shape at the origin; when it holds, list_x becomes the burst list.
    bool SpecailItemCondition(Board* bd, int pass, std::vector<Board*>& list_x,
                              std::vector<Board*>& list_y);
    // The merge or eating of a found shape; bd is none for a plain run of three. The merge's
    // sound (none for some shapes) plays when the merged pieces have reached the origin.
    void specialEffect(Board* bd, const std::vector<Board*>& list_b, const char* sound);

    // No cell was bursting, hit or falling in the last frame.
    bool AllEnd = true;
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    bool IsJamBoard = false;
    int var = 0;
    JellyMon* m_JellyMon = nullptr;
    bool m_IsJellyMon = false;

private:
    static int SideMask(const Board* origin, const std::vector<Board*>& row,
                        const std::vector<Board*>& column);
    static void Silence(Board* bd);
    void MergeLanded(const Board& origin, const char* sound) const;
    engine::Routine Co_MergeLanded(Board* origin, const char* sound);
};
