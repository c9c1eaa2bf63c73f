/*
 * Passes food spawn requests on, answering false when there is no goal keeper.
 */
#include "match/mission/MissionFoodSpawner.h"

#include "match/mission/MissionManager.h"

bool MissionFoodSpawner::CreatFoodItem(Board& bd, bool istop) {
    MissionManager* keeper = MissionManager::Instance;
    return keeper != nullptr && keeper->CreatFoodItem(bd, istop);
}
