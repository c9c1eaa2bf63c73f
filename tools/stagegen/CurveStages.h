#pragma once

#include <vector>

#include "ClearBand.h"
#include "data/stage/Stage.h"

// The stages after the starter stages, made by one rule from the stage number: its place in
// a block of ten sets how hard it is, the introduction table sets which goal group and
// gimmicks it may use, and its tier's share of the recorded plays (RecordedPlays.h) that must
// clear sets its move limit.
namespace CurveStages {

inline constexpr int FirstNumber = 11;

struct Entry {
    int number;
    ClearBand band;
    Stage stage;
};

// Recorded: move limits from the recorded plays; Recording: every stage gets the recording's
// generous limit, to be played again.
enum class Limits { Recorded, Recording };

std::vector<Entry> All(Limits limits = Limits::Recorded);

// The special missions: five levels for each part of the map, numbered
// FirstSpecialNumber + 10 x part + level, harder than the stages of their part.
inline constexpr int FirstSpecialNumber = 10001;
inline constexpr int SpecialLevels = 5;
// One part per row of the mission reward table; part p holds stages 20 p + 1 to 20 p + 20.
inline constexpr int Parts = 15;
inline constexpr int StagesPerPart = 20;

std::vector<Entry> Specials(Limits limits = Limits::Recorded);

}  // namespace CurveStages
