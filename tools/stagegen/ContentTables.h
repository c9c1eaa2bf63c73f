#pragma once

#include "data/stage/MysteryData.h"
#include "data/stage/S_TreeData.h"
#include "data/stage/WorldData.h"

// The world table of every stage and the two weight tables beside the stage files.
class ContentTables {
public:
    static constexpr int StageCount = 292;

    // The goal group of a stage, as the world table lists it.
    static MissionType GroupOf(int stage);
    static WorldData World();
    static MysteryData Mystery();
    static S_TreeData Tree();
};
