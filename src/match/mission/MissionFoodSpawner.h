#pragma once

#include "board/spawn/IFoodSpawner.h"

// Hands the board's food spawns to the goal keeper of the stage being played
// (MissionManager::Instance), which decides from its food goals and pacing.
class MissionFoodSpawner : public IFoodSpawner {
public:
    bool CreatFoodItem(Board& bd, bool istop) override;
};
