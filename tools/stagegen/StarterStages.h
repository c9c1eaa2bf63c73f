#pragma once

#include <vector>

#include "ClearBand.h"
#include "data/stage/Stage.h"

// The first stages of the world map, in order (entry 0 is stage 1): plain pieces of drawn
// colours, a few cages and bread, colour and gimmick goals.
class StarterStages {
public:
    // Nearly every play of a first stage should clear it.
    static constexpr ClearBand Band{80, 100};

    static std::vector<Stage> All();
};
