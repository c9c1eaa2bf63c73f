#pragma once

#include "engine/base/Math.h"

class Item;

// A copy of a piece thrown across the board by a gimmick (a key to its cage, a tree's fruit
// to its target). The copy only shows the throw: the gimmick keeps its own time and lands
// the outcome itself, so a board without a view plays the same.
struct PieceFlight {
    // The piece whose look the copy takes; read only while the flight is asked for.
    const Item* piece = nullptr;
    // Positions on the game field; the copy flies one unit nearer the camera than these.
    engine::Vector3 from;
    engine::Vector3 to;
    // Seconds of the straight, even move; the copy swells to peakScale over the first half
    // and settles to endScale over the second.
    float time = 0;
    float startScale = 1;
    float peakScale = 1;
    float endScale = 1;
    // The copy carries a shine while it flies.
    bool shine = false;
};
