#pragma once

#include <cstddef>
#include <vector>

class Board;
class Gravity;

// The order in which the Matching step runs the gravity pass over the drop starts: frames
// alternate between list order and the order with neighbours swapped pairwise, so that
// neighbouring chains take turns at shared side cells.
class DropOrder {
public:
    // The phase; both true at construction, so the first frame uses the swapped order.
    bool ticTok = true;
    bool ticTok2 = true;

    // This frame's order of the n start indices; advances the phase.
    std::vector<std::size_t> Next(std::size_t n);
    // One gravity pass over every drop start in this frame's order.
    void Drop(Gravity& gravity, const std::vector<Board*>& starts);
};
