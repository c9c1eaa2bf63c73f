#pragma once

#include "data/enums/Directions.h"
#include "engine/base/Math.h"

// The motion state that travels with one falling piece from cell to cell until it lands.
// Speeds are in local units per second; the gains are applied per frame, not per second.
class ItemDrop {
public:
    static constexpr float C_StartSpeed = 8.8f;
    static constexpr float E_StartSpeed = 0.5f;
    static constexpr float MaxSpeed = 20.0f;
    // A spawned piece grows from this scale to 1 over SpawnScaleTime before it falls.
    static constexpr float SpawnScale = 0.3f;
    static constexpr float SpawnScaleTime = 0.13f;

    float C_Speed = C_StartSpeed;
    float E_Speed = E_StartSpeed;
    float Accel = 0.0f;
    int consecutively = 0;
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

    // A landing.
    void Init();
    // After a side slide: the piece keeps its speed.
    void Init_Side();
    void Copy(const ItemDrop& ida);

    // The speed of this frame's step, after this frame's gain.
    float NextSpeed();

    // The piece at `pos` has reached or passed `des` along the axis of `drop_Dir`.
    static bool Arrive(DROP_DIR drop_Dir, const engine::Vector3& pos, const engine::Vector3& des);
};
