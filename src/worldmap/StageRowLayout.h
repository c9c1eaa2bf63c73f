#pragma once

// Which stage records one row of the stage list shows. Rows are numbered downward from
// 0 (the list's real indices are 0, -1, -2 ...). Rows up to the newest open stage's row
// show their stages in order; the row after it stays empty, so the newest stage stands
// apart, and the rows below show their stages one row later, so none is skipped. Rows
// past the last stage show the prepare board. With the newest stage in the last row, or
// every stage cleared, there is no empty row.
struct StageRowLayout {
    int first = 0;         // index of the first record shown
    int count = 0;         // records shown, 0 to cellsPerRow
    bool empty = false;    // the empty row after the newest stage: no cells, no board
    bool prepare = false;  // past the last stage

    static StageRowLayout For(int realIndex, int totalNowStage, int maxStage, int cellsPerRow);
    // The lowest real index the list needs: one row more than the stages fill.
    static int MinimumRealIndex(int maxStage, int cellsPerRow);
};
