/*
 * Swaps the world map's object for the car-port screen, if one is set.
 */
#include "worldmap/WorldMap_UI.h"

#include "engine/core/GameObject.h"

void WorldMap_UI::openCarPort() {
    gameObject().SetActive(false);
    if (CarPort != nullptr) CarPort->SetActive(true);
}
