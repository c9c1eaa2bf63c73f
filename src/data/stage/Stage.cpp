/*
 * Gives a new stage its starting values and checks the structure of a loaded one before handing
 * its numbers to StageLimits.
 */
#include "data/stage/Stage.h"

#include <algorithm>

#include "data/stage/StageLimits.h"

// The row masks start all true, so they exclude no row until a file or caller clears entries.
Stage::Stage() {
    for (auto* line :
         {&defaultSpawnLineY, &foodSpawnLineY, &SpiralSpawnLineY, &DonutSpawnLineY,
          &TimeBombSpawnLineY, &MysterySpawnLineY, &ChameleonSpawnLineY, &KeySpawnLineY}) {
        line->fill(true);
    }
    items.fill(ItemType::Normal);
    colors.fill(ColorType::None);
    OrvaneTreeItem.fill(ItemType::Line_X);
    OrvaneTreeItemColor.fill(ColorType::Rnd);
}

// On an empty list this gives the 81 entries that Check expects; a second call would make 162,
// which Check rejects.
void Stage::CreateGravity() {
    for (std::size_t i = 0; i < CellCount; ++i) DropDirs.push_back({DROP_DIR::U});
}

std::optional<std::string> JsonFields<Stage>::Check(const Stage& stage) {
    if (!stage.DropDirs.empty() && stage.DropDirs.size() != Stage::CellCount) {
        return "DropDirs has " + std::to_string(stage.DropDirs.size()) +
               " entries, expected 0 or 81";
    }
    for (std::size_t i = 0; i < stage.DropDirs.size(); ++i) {
        if (stage.DropDirs[i].empty()) return "DropDirs[" + std::to_string(i) + "] is empty";
    }
    // Finds the first entry outside 0..80; its distance from the start is the index named in the
    // message.
    auto outside = std::find_if(stage.focus.begin(), stage.focus.end(), [](int cell) {
        return cell < 0 || cell >= static_cast<int>(Stage::CellCount);
    });
    if (outside != stage.focus.end()) {
        return "focus[" + std::to_string(outside - stage.focus.begin()) +
               "] = " + std::to_string(*outside) + " is not a cell";
    }
    return StageLimits::Check(stage);
}
