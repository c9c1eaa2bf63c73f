/*
 * Works out the speed of a falling piece frame by frame and tests whether it has reached its
 * destination. CreateDrop selects C_Speed for the step, otherwise E_Speed is used, and both stop
 * at MaxSpeed. Init restores the starting speeds, while Init_Side leaves them alone.
 */
#include "board/gravity/ItemDrop.h"

#include <algorithm>

void ItemDrop::Init() {
    Accel = 0.0f;
    CreateDrop = false;
    FirstBoardDrop = true;
    C_Speed = C_StartSpeed;
    E_Speed = E_StartSpeed;
}

void ItemDrop::Init_Side() {
    Accel = 0.0f;
    CreateDrop = false;
    FirstBoardDrop = false;
}

void ItemDrop::Copy(const ItemDrop& ida) {
    C_Speed = ida.C_Speed;
    E_Speed = ida.E_Speed;
    Accel = ida.Accel;
    consecutively = ida.consecutively;
    CreateDrop = ida.CreateDrop;
    FirstBoardDrop = ida.FirstBoardDrop;
}

// While CreateDrop or FirstBoardDrop is set the gain itself grows: from 0.5, E_Speed goes 0.58,
// 0.74, 0.98. With both off it rises by a flat 0.08 per call.
float ItemDrop::NextSpeed() {
    if (CreateDrop) {
        Accel += 0.03f;
        C_Speed = std::min(C_Speed + Accel, MaxSpeed);
        return C_Speed;
    }
    if (FirstBoardDrop) {
        Accel += 0.08f;
        E_Speed += Accel;
    } else {
        E_Speed += 0.08f;
    }
    E_Speed = std::min(E_Speed, MaxSpeed);
    return E_Speed;
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const engine::Vector3& pos, const engine::Vector3& des) {
    switch (drop_Dir) {
        case DROP_DIR::U:
            return des.y >= pos.y;
        case DROP_DIR::D:
            return des.y <= pos.y;
        case DROP_DIR::L:
            return des.x <= pos.x;
        case DROP_DIR::R:
            return des.x >= pos.x;
        case DROP_DIR::List:
            break;
    }
    return false;
}
