#pragma once

#include <vector>

#include "data/stage/Stage.h"

// Stages that show the gimmick kinds, one family each. They stand with the test stages until
// the stage list gives them their place after the starter stages.
namespace GimmickStages {

inline constexpr int FirstNumber = 9100;

std::vector<Stage> All();

}  // namespace GimmickStages
