#pragma once

#include <utility>
#include <vector>

#include "data/stage/Stage.h"

// One small stage per goal group for the tests of the board and the match engine. Stage
// number = FirstNumber + the MissionType value.
class TestStages {
public:
    static constexpr int FirstNumber = 9000;

    static std::vector<std::pair<int, Stage>> All();
};
