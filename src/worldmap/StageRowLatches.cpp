/*
 * Works out which stage records a row shows and which row object keeps its cells hidden, from
 * state that outlives a single binding. Binding the newest stage's cell sets the shift and the
 * four empty indices; Rows and HideCell then read them, so their answers change once that cell has
 * been bound.
 */
#include "worldmap/StageRowLatches.h"

#include <algorithm>
#include <cstdlib>

#include "data/Debug.h"

// The number wraps at RowObjects, so "StageRow_6" gives "StageRow_0". A name without an underscore
// gives an empty string.
std::string StageRowLatches::NextRowName(const std::string& name) {
    const std::size_t cut = name.rfind('_');
    if (cut == std::string::npos) return {};
    const int number = std::atoi(name.c_str() + cut + 1) + 1;
    return name.substr(0, cut) + "_" + std::to_string(number % RowObjects);
}

// Stages 4 to 7 all give 8: for 5, r is 2 and 5 + 3 = 8; for 7, r is 0 and 7 + 1 = 8.
int StageRowLatches::NextRowStart(int totalNowStage) {
    const int r = (totalNowStage + 1) % 4;
    return totalNowStage + (r == 0 ? 1 : 5 - r);
}

StageRowLatches::Slice StageRowLatches::Rows(int realIndex, int totalNowStage, int listSize,
                                             int cellsPerRow) const {
    const int unshifted = std::abs(realIndex * cellsPerRow);
    Slice slice{unshifted, 0};
    const bool emptyRow =
        std::find(_checkIndex.begin(), _checkIndex.end(), unshifted) != _checkIndex.end();
    // With newest stage 5 and a shift of -4, real index -2 keeps 8, the empty row, while real
    // index -3 moves from 12 back to 8, so no stage is skipped.
    if (unshifted > totalNowStage && !emptyRow) slice.first += _addindex;
    slice.count = std::min(cellsPerRow, listSize - unshifted - _addindex);
    // Past the end, `first` is pulled back onto the last record and the zero count tells that
    // nothing is shown.
    if (slice.first >= listSize) {
        slice.first = listSize - 1;
        slice.count = 0;
    }
    return slice;
}

void StageRowLatches::OnNewestBound(int totalNowStage) {
    _addindex = -4;
    // Dropping the first index defeats the early return below, so a differing row name forces the
    // indices to be set again.
    if (_ShowBannerStageItemParentObjName != _disableObjName) _checkIndex[0] = NoIndex;
    const int next = NextRowStart(totalNowStage);
    if (_checkIndex[0] == next) return;
    for (int i = 0; i < 4; ++i) _checkIndex[static_cast<std::size_t>(i)] = next + i;
    if (!_disableObjName.empty()) {
        _disableObjName = NextRowName(_disableObjName);
        if (!_ShowBannerStageItemParentObjName.empty() &&
            _ShowBannerStageItemParentObjName != _disableObjName) {
            _disableObjName = _ShowBannerStageItemParentObjName;
            Debug::Log("_ShowBannerStageItemParentObjName: " + _disableObjName);
            _ShowBannerStageItemParentObjName.clear();
        }
    }
    Debug::Log("_checkIndex: " + std::to_string(_checkIndex[0] + 1) + "_" +
               std::to_string(_checkIndex[1] + 1) + "_" + std::to_string(_checkIndex[2] + 1) + "_" +
               std::to_string(_checkIndex[3] + 1) + " _disableObjName: " + _disableObjName);
}

bool StageRowLatches::HideCell(int stageIndex, const std::string& rowName) {
    if (std::find(_checkIndex.begin(), _checkIndex.end(), stageIndex) == _checkIndex.end())
        return false;
    // While no name is latched, the first row object to ask claims the role; afterwards other row
    // objects keep their cells visible even for these indices.
    if (!_disableObjName.empty() && _disableObjName != rowName) return false;
    _disableObjName = rowName;
    return true;
}

void StageRowLatches::OnLastStageShown(int totalNowStage, int maxStage,
                                       const std::string& rowName) {
    // With maxStage 292 the name is kept only for newest stages 288 to 292.
    if (totalNowStage > maxStage || totalNowStage <= maxStage - 5) {
        Maxdiablegameobj.clear();
        return;
    }
    if (!Maxdiablegameobj.empty()) return;
    _disableObjName = rowName;
    Maxdiablegameobj = NextRowName(rowName);
}

bool StageRowLatches::LatchedFor(int totalNowStage) const {
    return _addindex != 0 && _checkIndex[0] == NextRowStart(totalNowStage);
}
