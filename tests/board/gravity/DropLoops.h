#pragma once

#include <utility>
#include <vector>

#include "data/enums/Directions.h"

// Stage data whose drop directions form a cycle: every walk along them must stop.
struct DropLoop {
    const char* name;
    std::vector<std::pair<std::pair<int, int>, DROP_DIR>> dirs;
    std::pair<int, int> columnFoot;  // a cell below the loop, fed through it
    std::pair<int, int> onLoop;      // a cell of the loop itself
};

inline const std::vector<DropLoop>& DropLoops() {
    static const std::vector<DropLoop> loops = {
        {"two cells", {{{4, 4}, DROP_DIR::D}, {{4, 5}, DROP_DIR::U}}, {4, 8}, {4, 4}},
        {"square",
         {{{3, 3}, DROP_DIR::R},
          {{4, 3}, DROP_DIR::D},
          {{4, 4}, DROP_DIR::L},
          {{3, 4}, DROP_DIR::U}},
         {3, 8},
         {3, 3}},
    };
    return loops;
}
