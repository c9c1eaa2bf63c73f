/*
 * Computes a row's records from its arguments alone, with no state kept between calls. The row
 * number is first corrected for the empty row, then turned into a record range cut off at the last
 * stage.
 */
#include "worldmap/StageRowLayout.h"

#include <algorithm>
#include <cstdlib>

StageRowLayout StageRowLayout::For(int realIndex, int totalNowStage, int maxStage,
                                   int cellsPerRow) {
    StageRowLayout layout;
    if (cellsPerRow <= 0) return layout;
    const int row = std::abs(realIndex);
    const int newestRow = totalNowStage / cellsPerRow;
    // With 12 stages, 4 per row and newest stage 5, row 2 is empty, row 3 shows records 8 to 11
    // and row 4 is the prepare row.
    const bool gap = totalNowStage < maxStage && (newestRow + 1) * cellsPerRow < maxStage;
    int shownRow = row;
    if (gap && row == newestRow + 1) {
        layout.empty = true;
        return layout;
    }
    if (gap && row > newestRow + 1) shownRow = row - 1;
    layout.first = shownRow * cellsPerRow;
    layout.count = std::clamp(maxStage - layout.first, 0, cellsPerRow);
    layout.prepare = layout.count == 0;
    // Keeps `first` a valid record index although no record is shown; 0 when there are no stages.
    if (layout.prepare) layout.first = std::max(maxStage - 1, 0);
    return layout;
}

// For 292 stages in rows of 4 this is -74: 73 stage rows, the empty row and the prepare row.
int StageRowLayout::MinimumRealIndex(int maxStage, int cellsPerRow) {
    return cellsPerRow > 0 ? -((maxStage + 4) / cellsPerRow) : 0;
}
