#pragma once

// What bursting one cell is worth to the board AI.
struct BoardWeightData {
    int MissionWeight = 0;
    int BurstCount = 0;
    int AroundMissionWeight = 0;
    int AroundBurstCount = 0;
    bool isJellyMonfull = false;
    // 1 for a time bomb about to run out.
    int Priority = 0;
};
