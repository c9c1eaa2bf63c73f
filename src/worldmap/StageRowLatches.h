#pragma once

#include <array>
#include <string>

// The latches by which the stage list keeps the row after the newest stage empty while it
// recycles its row objects. Rows are numbered downward (real indices 0, -1, -2 ...) and
// shift the stages below the empty row back by one row. The latches remember, across
// bindings and rebuilds, the four stage indices of the empty row, the shift of the rows
// below it and the row object whose cells stay hidden.
struct StageRowLatches {
    static constexpr int NoIndex = -99;
    static constexpr int RowObjects = 7;

    // The records one row shows: `count` records from `first`.
    struct Slice {
        int first = 0;
        int count = 0;
    };

    std::array<int, 4> _checkIndex{NoIndex, NoIndex, NoIndex, NoIndex};
    int _addindex = 0;
    std::string _disableObjName;
    // The row object under the newest cell, written by that cell when it shows its banner.
    std::string _ShowBannerStageItemParentObjName;
    // The row object after the one holding the last stage, once the newest stage is in the
    // last stages.
    std::string Maxdiablegameobj;

    Slice Rows(int realIndex, int totalNowStage, int listSize, int cellsPerRow) const;
    // The newest stage's cell has just been bound.
    void OnNewestBound(int totalNowStage);
    // Whether the cell of `stageIndex` in row object `rowName` stays hidden; the first row
    // object to hide one becomes the hidden row.
    bool HideCell(int stageIndex, const std::string& rowName);
    void OnLastStageShown(int totalNowStage, int maxStage, const std::string& rowName);
    // The empty row has been worked out for this newest stage.
    bool LatchedFor(int totalNowStage) const;

    // "StageRow_3" -> "StageRow_4"; the seventh row object is followed by the first.
    static std::string NextRowName(const std::string& name);
    // The first stage index of the row after the one holding `totalNowStage`.
    static int NextRowStart(int totalNowStage);
};
