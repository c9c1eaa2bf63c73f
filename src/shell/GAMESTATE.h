/*
 * Numbers the root screens that GameManager switches between, as 32-bit values.
 */
#pragma once

#include <cstdint>

enum class GAMESTATE : std::int32_t {
    Main = 0,
    WorldMap = 1,
    ThreeMatch = 2,
    PVP = 3,
    CarPort = 4
};
