#pragma once

#include <vector>

#include "data/stage/Stage.h"

// The stages after the starter stages, made by one rule from the stage number: its place in
// a block of ten sets how hard it is, the introduction table sets which goal group and
// gimmicks it may use.
namespace CurveStages {

inline constexpr int FirstNumber = 11;

// The share of the automatic player's plays (in percent, over many seeds) that should clear
// a stage, chosen by its place on the curve.
struct ClearBand {
    int low;
    int high;
};

struct Entry {
    int number;
    ClearBand band;
    Stage stage;
};

std::vector<Entry> All();

}  // namespace CurveStages
