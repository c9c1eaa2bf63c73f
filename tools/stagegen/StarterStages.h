#pragma once

#include <vector>

#include "data/stage/Stage.h"

// The first stages of the world map, in order (entry 0 is stage 1): plain pieces of drawn
// colours, a few cages and bread, colour and gimmick goals.
class StarterStages {
public:
    static std::vector<Stage> All();
};
