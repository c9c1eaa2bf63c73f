/*
 * Passes the end of the gold animation on to the HUD's count-up, if a HUD exists.
 */
#include "worldmap/dailyrewardgoldani.h"

#include "worldmap/WorldMapUI.h"

void dailyrewardgoldani::rewardgoldaniend() {
    if (WorldMapUI::instance != nullptr) WorldMapUI::instance->AddMyGold();
}
